/*
 * All state read and written here is Module1's. CheckAnswer puts the typed text in slash form and
 * stops at the first broken form rule. Otherwise it compares the answer with An1 at N, records the
 * result, and moves the award or bomb counters through Award or Bomb. It then recomputes the marks
 * and picks a feedback message. Award and Bomb share EarnsNext, whose step grows with what is
 * held. SlotPicture rebuilds the award row from the counts, and SpokenVerdict words the outcome.
 */
#include "practice/engine/answer_check.h"

#include "generators/decimal_text.h"
#include "generators/random.h"
#include "practice/engine/module1.h"
#include "practice/engine/run_control.h"
#include "practice/engine/slash_form.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QStringList>

namespace drillwick {
namespace {

const std::array<const char*, 8> kRuleMessages = {
    "No answer? Please key in your answer.",
    "Error in answer - Too many '/' signs.",
    "Error in answer - There must be a number before the '/' sign.",
    "Error in answer - There must be a number in the numerator.",
    "Error in answer - There must be a number between the '/' signs.",
    "Error in answer - There must be a number after the '/' sign.",
    "Error in answer - Too many negative signs.",
    "Error in answer - The negative sign is at the wrong place.",
};

const std::array<const char*, 6> kRightMessages = {
    "Congratulations! That's it!",
    "Good! You've got it right!",
    "Yes! That's the correct answer.",
    "You're right!",
    "You're absolutely right!",
    "Your answer is correct!",
};

const std::array<const char*, 6> kWrongMessages = {
    "Uh-oh. That's the wrong answer.",
    "Oops! The answer is wrong.",
    "No, that's not the correct answer.",
    "Oh no! You've got it wrong.",
    "Sorry, but your answer is wrong.",
    "Check carefully! You didn't get it right.",
};

// Answers needed for the next award (or bomb): the step grows as more are held.
int StepFor(int held)
{
    const int nq = Module1.NQ;
    // With NQ 5: one award (or bomb) every 5 answers while fewer than 2 are held, every 13 until 5
    // are held, then every 20.
    return held < 2 ? nq : held < 5 ? nq + 8 : nq + 15;
}

// One of six messages, each equally likely.
QString PickMessage(const std::array<const char*, 6>& messages, Random& rng)
{
    // Number() in [0, 1) scaled by 6 gives k from 1 to 6 (0.5 gives 4); the clamp keeps a scripted
    // draw of 1.0 or more on the last message.
    const int k = std::clamp(1 + static_cast<int>(6 * rng.Number()), 1, 6);
    return QString::fromUtf8(messages[static_cast<std::size_t>(k - 1)]);
}

// Counts one more answer towards the next award (or bomb), whose step is
// worked out afresh from those held; true when this answer earns it.
bool EarnsNext(int& counter, int& step, int held)
{
    // The step is recomputed before counting, so an award just gained changes the step for the
    // next one; the counter restarts at 0 after each one earned.
    step = StepFor(held);
    counter += 1;
    if (step <= 0 || counter % step != 0)
        return false;
    counter = 0;
    return true;
}

// A right answer: returns the award-row slot that changed, or 0.
int Award()
{
    auto& m = Module1;
    if (!EarnsNext(m.Score2, m.NQ1, m.NAwards))
        return 0;
    m.NAwards = std::min(m.NAwards + 1, 6);
    // When bombs are held the award covers the first bomb's slot.
    if (m.NBombs > 0)
        m.NBombs -= 1;
    return m.NAwards;
}

// A wrong answer: returns the award-row slot that changed, or 0.
int Bomb()
{
    auto& m = Module1;
    if (!EarnsNext(m.Wrong, m.NQ2, m.NBombs))
        return 0;
    m.NBombs = std::min(m.NBombs + 1, 6);
    // The bomb takes the place of the latest award.
    if (m.NAwards > 0)
        return m.NAwards--;
    return m.NBombs;
}

} // namespace

TypedAnswer AnswerToSlashForm(const QString& typed, bool decimals, QChar decPt)
{
    TypedAnswer a;
    a.Y1 = typed;
    if (decimals) {
        // Read as typed: the "0" shown before a leading separator would make
        // a number of a lone separator.
        const auto normal = DecimalNormalForm(typed, decPt);
        a.number = normal.has_value();
        if (a.number && typed.startsWith(decPt))
            a.Y1.prepend(u'0');
        a.Y2 = normal.value_or(a.Y1);
        return a;
    }
    // Signs are counted only outside Decimals, so under Decimals S and M stay 0 and rules 2 to 4,
    // 7 and 8 never fire.
    a.S = static_cast<int>(a.Y1.count(u'/'));
    a.M = static_cast<int>(a.Y1.count(u'-'));
    if (a.S == 1 && a.Y1.startsWith(u'-'))
        a.Y2 = QStringLiteral("-/") + a.Y1.mid(1);
    else if (a.S == 1)
        a.Y2 = QStringLiteral("/") + a.Y1;
    else
        a.Y2 = a.Y1;
    return a;
}

int BrokenAnswerRule(const TypedAnswer& a)
{
    const QString& y = a.Y1;
    // Rules are tested in order and the first broken one wins: "-/3" has one "/" after a leading
    // "-" and gives 4, not 3; "3/4/" has two "/" but none doubled, so it gives 6.
    if (y.isEmpty())
        return 1;
    if (a.S > 2)
        return 2;
    if (a.S == 1 && y.startsWith(u'/'))
        return 3;
    if (a.S == 1 && y.startsWith(QStringLiteral("-/")))
        return 4;
    if (y.contains(QStringLiteral("//")))
        return 5;
    if (y.endsWith(u'/'))
        return 6;
    if (a.M > 1)
        return 7;
    if (a.M == 1 && !y.startsWith(u'-'))
        return 8;
    if (!a.number)
        return 9;
    return 0;
}

QString AnswerRuleMessage(int rule, QChar decPt)
{
    // Rule 9's text is built here because it carries the separator; 0 and any number outside 1 to
    // 8 give an empty message.
    if (rule == 9)
        return QStringLiteral("Error in answer - Please key in a number, such as 2") + decPt + QStringLiteral("5.");
    if (rule < 1 || rule > 8)
        return {};
    return QString::fromLatin1(kRuleMessages[static_cast<std::size_t>(rule - 1)]);
}

namespace {
QString SlotPicture(int slot, int awards, int bombs)
{
    // With 4 awards and 1 bomb: slots 1 and 2 star, 3 and 4 Medal, 5 bomb, 6 "Incol6".
    if (slot <= awards)
        return slot <= 2 ? QStringLiteral("star") : slot <= 5 ? QStringLiteral("Medal") : QStringLiteral("Cup");
    if (slot <= awards + bombs)
        return QStringLiteral("bomb");
    return QStringLiteral("Incol%1").arg(slot);
}

// What a slot's picture shows, as a thing held ("medal"); none for an empty slot.
QString Held(const QString& picture)
{
    const QString words = AwardPictureWords(picture);
    return words == u"empty" ? QString() : words;
}
} // namespace

QString AwardPictureWords(const QString& picture)
{
    if (picture.startsWith(QLatin1String("Incol")))
        return QStringLiteral("empty");
    for (const char* held : {"star", "Medal", "Cup", "bomb"})
        if (picture == QLatin1String(held))
            return picture.toLower();
    return QString();
}

QString AwardSlotPicture(int slot)
{
    return SlotPicture(slot, Module1.NAwards, Module1.NBombs);
}

AnswerOutcome CheckAnswer(const QString& typed, LevelRow level)
{
    Random rng;
    return CheckAnswer(typed, level, rng);
}

AnswerOutcome CheckAnswer(const QString& typed, LevelRow level, Random& messageRng)
{
    AnswerOutcome out;
    // A sum is answered once; "OK" with none open changes nothing.
    if (!SumOpen())
        return out;

    auto& m = Module1;
    const int n = m.N;
    const bool decimals = level == LevelRow::Decimals;
    const QChar decPt = DecPtChar();
    const TypedAnswer a = AnswerToSlashForm(typed, decimals, decPt);
    // Y1 and Y2 are stored even when a rule then refuses the answer.
    m.Y1 = a.Y1;
    m.Y2 = a.Y2;

    out.rule = BrokenAnswerRule(a);
    if (out.rule != 0) {
        out.verdict = AnswerVerdict::Refused;
        out.message = AnswerRuleMessage(out.rule, decPt);
        out.messageColour = AnswerColour::Error;
        out.caretToEnd = out.rule != 1;
        return out;
    }

    m.L = SheetTypeLabel(level, m.Level);
    m.Instruct = SheetInstruction(level, m.Level);
    out.showContinue = m.flag2 == 0;

    // Under "Decimals" the correct answer is put in the same normal form.
    const QString& an1 = m.An1[n];
    const bool right = m.Y2 == (decimals ? DecimalNormalForm(an1, decPt).value_or(an1) : an1);
    // The counts before Award or Bomb let the changed slot's previous picture be rebuilt for the
    // outcome.
    const int awardsBefore = m.NAwards, bombsBefore = m.NBombs;
    if (right) {
        // An answer reached with help still counts as right but costs one mark, and it is marked "
        // H".
        if (m.HelpUse == 1) {
            m.Helpmarks += 1;
            m.Indicator[n] = QStringLiteral(" H");
        }
        m.RorW[n] = QStringLiteral("correct.");
        m.Tick[n] = m.Tik;
        m.Score += 1;
        out.changedSlot = Award();
    } else {
        m.RorW[n] = QStringLiteral("wrong.");
        m.Tick[n] = m.Cros;
        out.changedSlot = Bomb();
    }
    if (out.changedSlot != 0) {
        out.slotPicture = AwardSlotPicture(out.changedSlot);
        out.slotPictureBefore = SlotPicture(out.changedSlot, awardsBefore, bombsBefore);
    }

    m.SBoard = m.Score * 10 - m.Helpmarks;
    // A percentage to one decimal of the 10 marks each of the n sums could earn: Score 3,
    // Helpmarks 1 and n 4 give SBoard 29, and 29/40 x 1000 = 725, so 72.5.
    m.score1 = std::round(static_cast<double>(m.SBoard) / (n * 10.0) * 1000.0) / 10.0;
    out.scoreText = QString::number(m.SBoard);
    out.scoreColour = m.score1 >= 50 ? AnswerColour::ScoreGood : AnswerColour::ScoreLow;

    // Under Decimals the answer is recorded as typed (with any added 0), otherwise in slash form.
    m.YA[n] = decimals ? m.Y1 : m.Y2;

    if (right) {
        m.RW = PickMessage(kRightMessages, messageRng);
        out.verdict = AnswerVerdict::Right;
        out.messageColour = AnswerColour::Right;
    } else {
        m.RW = PickMessage(kWrongMessages, messageRng);
        out.verdict = AnswerVerdict::Wrong;
        out.messageColour = AnswerColour::Wrong;
    }
    out.message = m.RW;

    m.TotalSec += m.s1;
    return out;
}

QString SpokenVerdict(const AnswerOutcome& out)
{
    if (out.verdict != AnswerVerdict::Right && out.verdict != AnswerVerdict::Wrong)
        return {};
    QStringList said{out.message};
    if (out.verdict == AnswerVerdict::Wrong)
        said << QStringLiteral("The correct answer is %1.").arg(SpokenValue(Module1.An1[Module1.N]));
    said << QStringLiteral("Score: %1.").arg(out.scoreText);
    // Six awards (or bombs) held: one more changes nothing to tell.
    const QString gained = Held(out.slotPicture), lost = Held(out.slotPictureBefore);
    if (!gained.isEmpty() && gained != lost) {
        QString row = QStringLiteral("A ") + gained;
        // An award over a bomb says "A star, and one bomb taken away."; a bomb over a medal says
        // "A bomb, and one medal lost."
        if (lost == u"bomb")
            row += QStringLiteral(", and one bomb taken away");
        else if (!lost.isEmpty())
            row += QStringLiteral(", and one %1 lost").arg(lost);
        said << row + u'.';
    }
    return said.join(u' ');
}

} // namespace drillwick

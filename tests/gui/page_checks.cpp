/*
 * Shared checks for teaching pages. Each check opens its page through CheckedPage, which closes it
 * at scope exit even when an ASSERT returns early. It then inspects controls() in creation order,
 * comparing texts, boxes, fonts, colours and line ends with the expected cases. Several checks
 * depend on that order: an enclosed text or a stroke must come after what it lies on, and in
 * CheckFractions a denominator is the control right after its numerator. CheckFractionsByPlace
 * matches denominators by position instead. The counting checks return -1 when the page could not
 * be built.
 */
#include "page_checks.h"

#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "framework/controls.h"
#include "teaching/help_page.h"

namespace drillwick::pagetest {

namespace {

// A page built for one check and closed again when the check ends, also when
// an assertion ends it early, so that a failed check leaves no page open.
class CheckedPage {
public:
    // Opens the page with the given context, which defaults to no sum given.
    explicit CheckedPage(int number, const PageContext& context = {}) : page_(HelpWindow(number, context)) {}
    ~CheckedPage()
    {
        if (page_)
            page_->close();
    }
    CheckedPage(const CheckedPage&) = delete;
    CheckedPage& operator=(const CheckedPage&) = delete;
    HelpPage* get() const { return page_; }

private:
    // A QPointer, so the destructor skips close() if the page has already been deleted.
    QPointer<HelpPage> page_;
};

// A numerator: an underlined text that is not a short division's ") ..." dividend.
bool IsNumerator(const StaticText* t)
{
    // A leading ")" marks the underlined dividend of a short division, which is therefore not
    // counted as a numerator.
    return t->underline() && !t->text().startsWith(u')');
}

// A text's name, reading and box, for failure messages.
std::string Where(const StaticText* t)
{
    const QRect b = t->box();
    return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
        .arg(t->objectName(), t->text())
        .arg(b.left())
        .arg(b.top())
        .arg(b.width())
        .arg(b.height())
        .toStdString();
}

// `inner` lies inside `outer` and is created after it; where `text` is given,
// it reads that and is not underlined.
void ExpectEnclosed(const HelpPage* page, const StaticText* outer, const StaticText* inner, const char* text)
{
    SCOPED_TRACE(inner->objectName().toStdString());
    EXPECT_TRUE(outer->box().contains(inner->box())) << Where(outer) << " around " << Where(inner);
    // Creation order: inner must appear after outer in controls().
    EXPECT_LT(page->controls().indexOf(outer), page->controls().indexOf(inner));
    if (text) {
        EXPECT_EQ(inner->text(), QString::fromUtf8(text));
        EXPECT_FALSE(inner->underline());
    }
}

} // namespace

void CheckEnclosed(int number, const char* outerName, const char* innerName, const char* text)
{
    SCOPED_TRACE(testing::Message() << number << ' ' << innerName);
    const CheckedPage held(number);
    HelpPage* page = held.get();
    ASSERT_NE(page, nullptr);
    auto* outer = page->require<StaticText>(QString::fromUtf8(outerName));
    auto* inner = page->require<StaticText>(QString::fromUtf8(innerName));
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    ExpectEnclosed(page, outer, inner, text);
}

namespace {

// The line crosses the box of every text in `texts` and is created after them;
// answers the line.
LineShape* ExpectStrokeOver(const HelpPage* page, const char* lineName, const std::vector<const char*>& texts)
{
    auto* line = page->require<LineShape>(QString::fromUtf8(lineName));
    EXPECT_NE(line, nullptr) << lineName;
    if (!line)
        return nullptr;
    // The line's bounding rectangle, normalized so a line drawn right-to-left or upward still
    // gives a valid span.
    const QRect span = QRect(line->from(), line->to()).normalized();
    for (const char* name : texts) {
        SCOPED_TRACE(name);
        auto* text = page->require<StaticText>(QString::fromUtf8(name));
        EXPECT_NE(text, nullptr);
        if (!text)
            continue;
        EXPECT_TRUE(span.intersects(text->box())) << Where(text);
        // IndexOf gives -1 for a missing name, which makes this comparison fail for a missing
        // line.
        EXPECT_LT(IndexOf(page, name), IndexOf(page, lineName));
    }
    return line;
}

} // namespace

void CheckPage(const PageCase& c)
{
    SCOPED_TRACE(c.className);
    const CheckedPage held(c.number);
    HelpPage* page = held.get();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QString::fromUtf8(c.className));

    // Counts texts and lines separately. Other kinds of control, such as the Close button, count
    // toward neither.
    int texts = 0, lines = 0;
    for (QObject* o : page->controls()) {
        texts += qobject_cast<StaticText*>(o) != nullptr;
        lines += qobject_cast<LineShape*>(o) != nullptr;
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(lines, c.lines);

    // The first controls in creation order must carry exactly the listed names; controls after
    // them are not checked here.
    ASSERT_GE(page->controls().size(), c.first.size());
    for (qsizetype i = 0; i < c.first.size(); ++i)
        EXPECT_EQ(page->controls()[i]->objectName(), c.first[i]);

    for (const Text& t : c.shown) {
        SCOPED_TRACE(t.name);
        auto* w = page->require<StaticText>(QString::fromUtf8(t.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->text(), QString::fromUtf8(t.text));
        EXPECT_EQ(w->box(), t.box);
        EXPECT_EQ(w->textFont().pixelSize(), t.size);
        EXPECT_EQ(w->textFont().bold(), t.bold);
        EXPECT_EQ(w->underline(), t.underline);
        EXPECT_EQ(w->textColor(), ToColor(t.color));
        // Only texts marked oneLine are checked for multiline; the rest may be either.
        if (t.oneLine) {
            EXPECT_FALSE(w->multiline());
        }
    }
    for (const Line& l : c.drawn) {
        SCOPED_TRACE(l.name);
        auto* w = page->require<LineShape>(QString::fromUtf8(l.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->from(), l.from);
        EXPECT_EQ(w->to(), l.to);
        EXPECT_EQ(w->color(), ToColor(l.color));
        EXPECT_EQ(w->lineWidth(), l.width);
    }
}

void CheckPages(const std::vector<PageCase>& cases, const std::vector<Text>& alsoShown)
{
    // c is a copy, so appending alsoShown changes only this iteration's case, not the caller's
    // vector.
    for (PageCase c : cases) {
        c.shown.insert(c.shown.end(), alsoShown.begin(), alsoShown.end());
        CheckPage(c);
    }
}

// Linear search by object name. It returns the first match when a name repeats, and -1 when the
// name is absent.
qsizetype IndexOf(const HelpPage* page, const char* name)
{
    const QString wanted = QString::fromUtf8(name);
    const QList<QObject*>& order = page->controls();
    for (qsizetype i = 0; i < order.size(); ++i)
        if (order[i]->objectName() == wanted)
            return i;
    return -1;
}

QStringList SingleLineTexts(const HelpPage* page)
{
    QStringList names;
    for (QObject* o : page->controls())
        if (auto* t = qobject_cast<StaticText*>(o); t && !t->multiline())
            names << t->objectName();
    return names;
}

// drop is the top-to-top vertical distance and must be one of drops. twiceOffset compares doubled
// horizontal centres to avoid halving. Example: top box left 100 width 20 gives 220, bottom box
// left 102 width 14 gives 218, so the offset is -2 and is accepted when halfPixels is at least 2.
// The two texts must also match in pixel size, boldness, colour and alignment, and the bottom one
// must not be underlined.
bool IsDenominatorOf(const StaticText* bottom, const StaticText* top, std::initializer_list<int> drops,
                     int halfPixels)
{
    const int drop = bottom->box().top() - top->box().top();
    const int twiceOffset =
        (2 * bottom->box().left() + bottom->box().width()) - (2 * top->box().left() + top->box().width());
    return !bottom->underline() && std::find(drops.begin(), drops.end(), drop) != drops.end() &&
           std::abs(twiceOffset) <= halfPixels && bottom->textFont().pixelSize() == top->textFont().pixelSize() &&
           bottom->textFont().bold() == top->textFont().bold() && bottom->textColor() == top->textColor() &&
           bottom->alignment() == top->alignment();
}

// Order-based: each numerator must be followed immediately by its denominator. Returns how many
// numerators were found.
int CheckFractions(int number, std::initializer_list<int> drops)
{
    const CheckedPage held(number);
    HelpPage* page = held.get();
    EXPECT_NE(page, nullptr);
    if (!page)
        return -1;
    const QList<QObject*>& order = page->controls();
    int fractions = 0;
    for (qsizetype i = 0; i < order.size(); ++i) {
        auto* top = qobject_cast<StaticText*>(order[i]);
        if (!top || !IsNumerator(top))
            continue;
        SCOPED_TRACE(top->objectName().toStdString());
        ++fractions;
        // A numerator that is the last control, or one followed by a non-text, is reported as a
        // failure and skipped.
        auto* bottom = i + 1 < order.size() ? qobject_cast<StaticText*>(order[i + 1]) : nullptr;
        EXPECT_NE(bottom, nullptr);
        if (!bottom)
            continue;
        EXPECT_EQ(top->alignment(), AlignCenter);
        EXPECT_TRUE(IsDenominatorOf(bottom, top, drops)) << Where(top) << " over " << Where(bottom);
    }
    return fractions;
}

// Position-based: for each numerator, exactly one text anywhere on the page must qualify as its
// denominator. Zero or two matches both fail.
int CheckFractionsByPlace(int number, std::initializer_list<int> drops, int halfPixels)
{
    const CheckedPage held(number);
    HelpPage* page = held.get();
    EXPECT_NE(page, nullptr);
    if (!page)
        return -1;
    QList<StaticText*> texts;
    for (QObject* o : page->controls())
        if (auto* t = qobject_cast<StaticText*>(o))
            texts << t;
    int fractions = 0;
    for (StaticText* top : texts) {
        if (!IsNumerator(top))
            continue;
        ++fractions;
        const auto below = std::count_if(texts.begin(), texts.end(), [&](const StaticText* bottom) {
            return IsDenominatorOf(bottom, top, drops, halfPixels);
        });
        EXPECT_EQ(below, 1) << Where(top);
    }
    return fractions;
}

void CheckDivisorOverDivision(int number, const char* divisor)
{
    SCOPED_TRACE(number);
    const CheckedPage held(number);
    HelpPage* page = held.get();
    ASSERT_NE(page, nullptr);
    const QList<QObject*>& order = page->controls();
    qsizetype division = -1;
    // Keeps the last text starting with ")", so on a page with several divisions only the last one
    // is checked.
    for (qsizetype i = 0; i < order.size(); ++i)
        if (auto* t = qobject_cast<StaticText*>(order[i]); t && t->text().startsWith(u')'))
            division = i;
    ASSERT_GE(division, 0);
    ASSERT_LT(division + 1, order.size());
    // The divisor is the very next control.
    auto* inner = qobject_cast<StaticText*>(order[division + 1]);
    ASSERT_NE(inner, nullptr);
    ExpectEnclosed(page, static_cast<StaticText*>(order[division]), inner, divisor);
}

void CheckStrokeOver(int number, const char* line, const std::vector<const char*>& texts)
{
    SCOPED_TRACE(testing::Message() << number << ' ' << line);
    const CheckedPage held(number);
    HelpPage* page = held.get();
    ASSERT_NE(page, nullptr);
    ExpectStrokeOver(page, line, texts);
}

void CheckStrike(int number, const char* lineName, const char* struck)
{
    SCOPED_TRACE(testing::Message() << number << ' ' << lineName);
    const CheckedPage held(number);
    HelpPage* page = held.get();
    ASSERT_NE(page, nullptr);
    LineShape* line = ExpectStrokeOver(page, lineName, {struck});
    auto* text = page->require<StaticText>(QString::fromUtf8(struck));
    if (line && text) {
        // The line's midpoint must fall inside the struck text's box. For example, from (10,20) to
        // (30,20) gives the midpoint (20,20).
        EXPECT_TRUE(text->box().contains((line->from() + line->to()) / 2)) << Where(text);
    }
}

// Opens the page with a sum given and shows it before reading isDefault. Returns false, with a
// failure recorded, when the page or its Close button is missing.
bool CloseIsDefault(int number)
{
    const CheckedPage held(number, {.sumGiven = true, .decPt = {}});
    HelpPage* page = held.get();
    EXPECT_NE(page, nullptr);
    if (!page)
        return false;
    page->show();
    auto* close = page->require<QPushButton>(QStringLiteral("CButton"));
    EXPECT_NE(close, nullptr);
    return close && close->isDefault();
}

} // namespace drillwick::pagetest

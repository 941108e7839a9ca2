#include "practice/engine/answer_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace drillwick;

namespace {

struct KeyCase {
    const char* text;
    int caret;
    QChar key;
    bool decimals;
    QChar decPt;
    bool accepted;
};

const QChar Dot{u'.'};
const QChar Comma{u','};

const KeyCase kKeys[] = {
    // Outside "Decimals".
    {"", 0, u'/', false, Dot, false},
    {"34", 0, u'/', false, Dot, false},
    {"3", 1, u'/', false, Dot, true},
    {"3/", 2, u'/', false, Dot, true},  // several "/" are left to the answer check
    {"", 0, u'7', false, Dot, true},
    {"", 0, u'-', false, Dot, true},
    {"3", 1, u'-', false, Dot, true},   // so is a "-" in the middle
    {"3", 1, u'a', false, Dot, false},
    {"3", 1, u'.', false, Dot, false},
    {"3", 1, u',', false, Dot, false},
    {"3", 1, u' ', false, Dot, false},
    {"3", 1, u'+', false, Dot, false},
    {"0", 1, u'5', false, Dot, true},   // the leading zero goes afterwards
    {"3", 1, AnswerKey::Backspace, false, Dot, true},
    {"3", 0, AnswerKey::Delete, false, Dot, true},
    {"3", 1, AnswerKey::Return, false, Dot, true},
    {"3", 1, AnswerKey::Left, false, Dot, true},
    {"3", 0, AnswerKey::Right, false, Dot, true},
    {"3", 1, QChar(30), false, Dot, false},  // up arrow
    {"3", 1, QChar(31), false, Dot, false},  // down arrow
    {"3", 1, QChar(9), false, Dot, false},   // tab
    {"3", 1, QChar(27), false, Dot, false},  // escape
    {"3", 1, QChar(3), false, Dot, false},   // enter on the keypad
    // "Decimals" with the full stop.
    {"", 0, u'.', true, Dot, true},
    {"0", 1, u'.', true, Dot, true},
    {"0.", 2, u'5', true, Dot, true},
    {"0", 1, u'5', true, Dot, false},
    {"0", 1, u'-', true, Dot, false},
    {"0", 1, u'0', true, Dot, false},
    {"0", 1, AnswerKey::Backspace, true, Dot, true},
    {"0", 1, AnswerKey::Left, true, Dot, true},
    {"0", 0, u'5', true, Dot, true},     // before the zero, not after it
    {"0.5", 1, u'.', true, Dot, false},  // a second separator
    {"2.5", 3, u'.', true, Dot, false},
    {"2", 1, u'/', true, Dot, false},
    {"", 0, u'/', true, Dot, false},
    {"", 0, u'-', true, Dot, true},
    {"-2", 2, u'-', true, Dot, true},
    {"2", 1, u',', true, Dot, false},    // the other mark
    {"2", 1, u'7', true, Dot, true},
    {"2", 1, u'a', true, Dot, false},
    // "Decimals" with the comma.
    {"2", 1, u',', true, Comma, true},
    {"2", 1, u'.', true, Comma, false},
    {"2,5", 3, u',', true, Comma, false},
    {"0", 1, u',', true, Comma, true},
};

} // namespace

TEST(AnswerEntry, KeyFilter)
{
    for (const KeyCase& c : kKeys) {
        EXPECT_EQ(!AnswerKeyRefused(QString::fromLatin1(c.text), c.caret, c.key, c.decimals, c.decPt), c.accepted)
            << "text \"" << c.text << "\" caret " << c.caret << " key " << int(c.key.unicode())
            << (c.decimals ? " decimals" : "");
    }
}

TEST(AnswerEntry, LeadingZero)
{
    const std::pair<const char*, std::optional<const char*>> cases[] = {
        {"0", std::nullopt},
        {"", std::nullopt},
        {"07", "7"},
        {"0/", "/"},
        {"0/3", "/3"},
        {"-0", std::nullopt},
        {"-0/", "-/"},
        {"-03", "-3"},
        {"70", std::nullopt},
        {"-", std::nullopt},
        {"10", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const auto got = AnswerLeadingZero(QString::fromLatin1(text), false);
        if (expected)
            EXPECT_EQ(got, QString::fromLatin1(*expected)) << text;
        else
            EXPECT_FALSE(got.has_value()) << text;
    }
    EXPECT_FALSE(AnswerLeadingZero(QStringLiteral("05"), true).has_value()) << "Decimals keep the zero";
    EXPECT_FALSE(AnswerLeadingZero(QStringLiteral("-05"), true).has_value());
}

TEST(AnswerEntry, TextInOnePieceGoesInAsTypedKeyByKey)
{
    struct Case {
        const char* text;
        int from, to;  // the selection, or the caret when equal
        const char* typed;  // UTF-8
        bool decimals;
        QChar decPt;
        std::optional<AnswerEntry> entered;  // none: the field stays as it was
    };
    const auto E = [](const char* text, int caret) { return AnswerEntry{QString::fromLatin1(text), caret}; };
    const Case cases[] = {
        {"", 0, 0, "3/4", false, Dot, E("3/4", 3)},
        {"", 0, 0, " 3/4\n", false, Dot, E("3/4", 3)},        // white space around a pasted answer
        {"", 0, 0, "\t-3/4\r\n", false, Dot, E("-3/4", 4)},
        {"", 0, 0, "\xEF\xBC\x93/\xEF\xBC\x94", false, Dot, std::nullopt},  // full-width digits: "/" would come first
        {"", 0, 0, "3/4\nabc", false, Dot, E("3/4", 3)},
        {"", 0, 0, "abc", false, Dot, std::nullopt},
        {"", 0, 0, "1 2/3", false, Dot, E("12/3", 4)},
        {"", 0, 0, "/3", false, Dot, E("3", 1)},              // "/" never first
        {"", 0, 0, "00/3", false, Dot, E("/3", 2)},           // each zero goes as it is typed
        {"", 0, 0, "-05", false, Dot, E("-5", 2)},
        {"", 0, 0, "3\b4\x7f", false, Dot, E("34", 2)},      // control characters type nothing
        {"7", 0, 0, "0", false, Dot, E("7", 1)},              // a zero in front: the caret to the end
        {"34", 1, 1, "/", false, Dot, E("3/4", 2)},           // at the caret
        {"2", 1, 1, "/5", false, Dot, E("2/5", 3)},
        {"3/4", 0, 3, "5", false, Dot, E("5", 1)},            // in place of the selection
        {"3/4", 1, 2, " / ", false, Dot, E("3/4", 2)},
        {"3/4", 0, 3, "/5", false, Dot, E("5", 1)},           // "/" judged at 0 with the selection still there
        {"3/4", 0, 3, "a b", false, Dot, std::nullopt},
        // "Decimals": one separator of the system's kind, no "/", after a leading 0 only the separator.
        {"", 0, 0, "0.5", true, Dot, E("0.5", 3)},
        {"", 0, 0, " .5\n", true, Dot, E(".5", 2)},
        {"", 0, 0, "05", true, Dot, E("0", 1)},
        {"", 0, 0, "1.2.3", true, Dot, E("1.23", 4)},
        {"", 0, 0, "2,5", true, Dot, E("25", 2)},
        {"", 0, 0, "3/4", true, Dot, E("34", 2)},
        {"", 0, 0, "-2.5", true, Dot, E("-2.5", 4)},
        {"2.5", 0, 3, ".5", true, Dot, E("5", 1)},            // the selection holds the separator
        {"2.5", 3, 3, ".7", true, Dot, E("2.57", 4)},
        {"", 0, 0, "2,5", true, Comma, E("2,5", 3)},
        {"", 0, 0, "2.5", true, Comma, E("25", 2)},
        {"", 0, 0, "abc", true, Comma, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = AnswerTyped(QString::fromLatin1(c.text), c.from, c.to, QString::fromUtf8(c.typed), c.decimals,
                                     c.decPt);
        SCOPED_TRACE(testing::Message() << "\"" << c.typed << "\" into \"" << c.text << "\" at " << c.from << "-" << c.to
                                        << (c.decimals ? " decimals " : " ") << char(c.decPt.unicode()));
        ASSERT_EQ(got.has_value(), c.entered.has_value()) << (got ? got->text.toStdString() : std::string());
        if (got) {
            EXPECT_EQ(got->text, c.entered->text);
            EXPECT_EQ(got->caret, c.entered->caret);
        }
    }
}

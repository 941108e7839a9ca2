#include "practice/engine/answer_entry.h"

#include <gtest/gtest.h>

#include <optional>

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

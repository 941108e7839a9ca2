/*
 * Answer-field input is judged one character at a time. AnswerKeyRefused decides each key, and
 * AnswerLeadingZero trims a leading zero after each change. AnswerTyped runs both over text that
 * arrives in one piece, so it lands as if typed.
 */
#include "practice/engine/answer_entry.h"

namespace drillwick {
namespace {

bool IsEditingKey(QChar key)
{
    return key == AnswerKey::Backspace || key == AnswerKey::Return || key == AnswerKey::Left ||
           key == AnswerKey::Right || key == AnswerKey::Delete;
}

bool IsAnswerCharacter(QChar key)
{
    return (key >= u'0' && key <= u'9') || key == u'/' || key == u'-';
}

} // namespace

bool AnswerKeyRefused(const QString& text, int caret, QChar key, bool decimals, QChar decPt)
{
    if (key == u'/' && caret == 0)
        return true;
    if (decimals) {
        // The separator test comes first, so after a leading "0" the first separator still passes;
        // a second one falls through to the last line and is refused.
        if (key == decPt && !text.contains(decPt))
            return false;
        if (key == u'/')
            return true;
        // After a leading zero only the separator (above) or an editing key.
        if (text.startsWith(u'0') && caret == 1)
            return !IsEditingKey(key);
    }
    return !(IsAnswerCharacter(key) || IsEditingKey(key));
}

std::optional<QString> AnswerLeadingZero(const QString& text, bool decimals)
{
    if (decimals)
        return std::nullopt;
    if (text.size() >= 2 && text[0] == u'0')
        return text.mid(1);
    if (text.size() >= 3 && text[0] == u'-' && text[1] == u'0')
        return QStringLiteral("-") + text.mid(2);
    return std::nullopt;
}

std::optional<AnswerEntry> AnswerTyped(const QString& text, int from, int to, const QString& typed, bool decimals,
                                       QChar decPt)
{
    QString t = text;
    bool entered = false;
    for (const QChar c : typed) {
        // The caret of a key is the start of the selection (see AnswerKeyRefused).
        if (!c.isPrint() || AnswerKeyRefused(t, from, c, decimals, decPt))
            continue;
        // The first accepted character replaces the selection, and later ones insert at the caret,
        // since to then equals from. Example: empty text and "07" give "0", then "07", which is
        // trimmed to "7" with the caret at 1.
        t.replace(from, to - from, c);
        to = ++from;
        entered = true;
        if (const auto shorter = AnswerLeadingZero(t, decimals)) {
            t = *shorter;
            from = to = static_cast<int>(t.size());
        }
    }
    if (!entered)
        return std::nullopt;
    return AnswerEntry{t, from};
}

} // namespace drillwick

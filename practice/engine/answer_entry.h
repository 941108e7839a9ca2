#pragma once
#include <QChar>
#include <QString>

#include <optional>

namespace drillwick {

// What the answer field lets a pupil type, decided on the text, the caret and
// the key's character alone.

// The editing keys, as the characters the window hands to the filter: the
// window maps its key events to these codes (Backspace 8, Return and Enter on
// the main keyboard 13, Left 28, Right 29, Delete 127).
namespace AnswerKey {
inline constexpr QChar Backspace{8};
inline constexpr QChar Return{13};
inline constexpr QChar Left{28};
inline constexpr QChar Right{29};
inline constexpr QChar Delete{127};
} // namespace AnswerKey

// True when the key must be refused (the field ignores it entirely).
//   text     the field's text before the key
//   caret    the insertion point, or the start of the selection when text is selected
//   key      the key's character (an editing key as one of AnswerKey)
//   decimals the level is "Decimals": one decimal separator, no "/", and a
//            leading "0" may only be followed by the separator
//   decPt    the system's decimal separator (Module1.DecPt)
// Everywhere: digits, "/" (never as the first character) and "-" are the only
// characters, besides the five editing keys.
bool AnswerKeyRefused(const QString& text, int caret, QChar key, bool decimals, QChar decPt);

// The field's text and its caret after an entry.
struct AnswerEntry {
    QString text;
    int caret = 0;
};

// Text that reaches the field in one piece (pasted, dropped, committed by an
// input method, a key event carrying several characters) entered exactly as
// typing its characters one by one would enter it: each character is judged
// by the key filter at the caret the characters before it left, the first
// one accepted replaces the selection [from, to) of text, and the
// leading-zero rule runs after each. What the filter refuses (letters, white
// space around the text or inside it, a second separator) and control
// characters, which type nothing, are left out. None when not one character
// gets in: the field refuses the insertion and stays as it was.
std::optional<AnswerEntry> AnswerTyped(const QString& text, int from, int to, const QString& typed, bool decimals,
                                       QChar decPt);

// The leading-zero rule, run after every change of the field's text. Outside
// "Decimals" a "0" before a further character ("07" or "-07") is removed: the
// new text is returned, and the window then puts the caret at its end. None
// when nothing changes (always none under "Decimals").
std::optional<QString> AnswerLeadingZero(const QString& text, bool decimals);

} // namespace drillwick

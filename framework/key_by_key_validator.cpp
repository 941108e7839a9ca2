#include "framework/key_by_key_validator.h"

#include <algorithm>
#include <limits>

namespace drillwick {

KeyByKeyValidator::KeyByKeyValidator(QLineEdit* field, TypeRule type)
    : QValidator(field), field_(field), type_(std::move(type)), limit_(field->maxLength())
{
    field->setMaxLength(std::numeric_limits<int>::max());
    before_.text = field->text();
    RememberSelection();
    // Qt reports a move of the caret or the selection after the change it
    // belongs to has been validated, so these keep the state before a change.
    connect(field, &QLineEdit::cursorPositionChanged, this, &KeyByKeyValidator::RememberSelection);
    connect(field, &QLineEdit::selectionChanged, this, &KeyByKeyValidator::RememberSelection);
    field->setValidator(this);
}

void KeyByKeyValidator::RememberSelection()
{
    // An input method moves the caret over its text before that text is
    // validated: only a move over the text already taken counts.
    if (field_->text() != before_.text)
        return;
    const bool selected = field_->hasSelectedText();
    before_.from = selected ? field_->selectionStart() : field_->cursorPosition();
    before_.to = selected ? field_->selectionEnd() : before_.from;
}

QValidator::State KeyByKeyValidator::validate(QString& input, int& pos) const
{
    const QString& old = before_.text;
    if (input == old)
        return Acceptable;

    // An insertion replaces the selection (or goes in at the caret) and keeps
    // the text around it. Any other change (a deletion, an input method
    // replacing text near the caret, an undo, the program's own setText)
    // replaced the part between what the old and new texts start and end with.
    int from = before_.from;
    int to = before_.to;
    const auto keeps = [&](int head, int tail) {
        return input.size() >= head + tail && QStringView(input).left(head) == QStringView(old).left(head) &&
               QStringView(input).right(tail) == QStringView(old).right(tail);
    };
    if (!keeps(from, static_cast<int>(old.size()) - to)) {
        const int shorter = static_cast<int>(std::min(old.size(), input.size()));
        int head = 0;
        while (head < shorter && old[head] == input[head])
            ++head;
        int tail = 0;
        while (tail < shorter - head && old[old.size() - 1 - tail] == input[input.size() - 1 - tail])
            ++tail;
        from = head;
        to = static_cast<int>(old.size()) - tail;
    }
    const QString inserted = input.mid(from, input.size() - from - (old.size() - to));

    if (!inserted.isEmpty()) {
        const auto typedStart = [&](qsizetype n) { return type_(old, from, to, inserted.left(n)); };
        auto typed = typedStart(inserted.size());
        if (typed && typed->text.size() > limit_) {
            // Keys stop going in once the field is full: the longest start of
            // the insertion whose typing fits is kept. Typing more never
            // leaves a shorter text, so it is found by halving the gap
            // between a start that fits and one that overflows.
            const auto fits = [&](qsizetype n) {
                const auto start = typedStart(n);
                return !start || start->text.size() <= limit_;
            };
            qsizetype fitting = 0;
            qsizetype overflowing = inserted.size();
            while (overflowing - fitting > 1) {
                const qsizetype middle = fitting + (overflowing - fitting) / 2;
                (fits(middle) ? fitting : overflowing) = middle;
            }
            typed = typedStart(fitting);
        }
        if (!typed)
            return Invalid;  // Qt puts the text, selection and caret back
        input = typed->text;
        pos = typed->caret;
    }
    before_ = {input, pos, pos};
    return Acceptable;
}

} // namespace drillwick

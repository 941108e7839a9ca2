#pragma once
// A line edit's single way in for text: Qt hands every change of the text to
// its validator, whether it came from a key, a paste (shortcut, context menu,
// middle click), a drop or an input method. This validator finds what the
// change inserted and where, and lets the field take only what the given
// typing rule makes of it. The field's maximum length applies last, to what
// the rule keeps: the validator takes it over from the field, which would
// otherwise cut a paste before its white space is dropped.

#include <QLineEdit>
#include <QString>
#include <QValidator>

#include <functional>
#include <optional>

namespace drillwick {

class KeyByKeyValidator : public QValidator {
    Q_OBJECT
public:
    struct Typed {
        QString text;
        int caret = 0;
    };
    // The field's text and caret after `inserted` has been typed into `text`
    // in place of the characters from `from` up to `to` (the selection, or
    // the caret when they are equal); none refuses the insertion.
    using TypeRule =
        std::function<std::optional<Typed>(const QString& text, int from, int to, const QString& inserted)>;

    // Becomes the field's validator, owned by the field, and keeps the
    // field's maximum length in its place.
    KeyByKeyValidator(QLineEdit* field, TypeRule type);

    State validate(QString& input, int& pos) const override;
    // The most characters the field takes.
    int limit() const { return limit_; }

private:
    // The field as it was before the change being validated.
    struct Before {
        QString text;
        int from = 0;
        int to = 0;
    };
    void RememberSelection();

    QLineEdit* field_;
    TypeRule type_;
    int limit_;
    mutable Before before_;
};

} // namespace drillwick

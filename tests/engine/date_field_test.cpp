#include "practice/engine/date_field.h"

#include <gtest/gtest.h>

using namespace drillwick;

TEST(DateField, TheProgramsDateIsWrittenWholeWithinTheFieldsLimit)
{
    const QDate date(2026, 12, 17);
    const struct {
        const char* locale;
        int limit;
        const char* text;
    } cases[] = {
        {"en_US", 11, "12/17/26"},     // short dates that fit stand as they are
        {"de_DE", 11, "17.12.26"},
        {"en_US", 8, "12/17/26"},
        {"hr_HR", 11, "17.12.2026."},  // "17. 12. 2026." is 13 long: its spaces go
        {"ksh_DE", 11, "17.12.2026"},  // "17. 12. 2026" is 12 long
        {"ar_EG", 11, "2026-12-17"},   // right-to-left marks make it 12 long, with no space to drop
        {"hr_HR", 10, "2026-12-17"},   // dropping the spaces is not enough
    };
    for (const auto& c : cases) {
        const QString text = DateFieldText(date, QLocale(QString::fromLatin1(c.locale)), c.limit);
        EXPECT_EQ(text.toStdString(), c.text) << c.locale << " within " << c.limit;
        EXPECT_LE(text.size(), c.limit) << c.locale;
    }
}

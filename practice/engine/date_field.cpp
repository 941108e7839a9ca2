/*
 * Returns the first of three ever shorter date texts that fits the limit: the locale's short date,
 * the same text with every space removed, then ISO.
 */
#include "practice/engine/date_field.h"

namespace drillwick {

QString DateFieldText(const QDate& date, const QLocale& locale, int limit)
{
    const QString shortDate = locale.toString(date, QLocale::ShortFormat);
    if (shortDate.size() <= limit)
        return shortDate;
    QString packed = shortDate;
    packed.removeIf([](QChar c) { return c.isSpace(); });
    if (packed.size() <= limit)
        return packed;
    return date.toString(Qt::ISODate);
}

} // namespace drillwick

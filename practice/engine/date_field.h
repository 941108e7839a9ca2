#pragma once
#include <QDate>
#include <QLocale>
#include <QString>

namespace drillwick {

// The date the main window writes into its date field, whole within the
// field's limit of characters: the locale's short date when it fits; else
// that date without its spaces ("17. 12. 2026" gives "17.12.2026"); else the
// ISO form "2026-12-17", which fits any limit of 10 or more.
QString DateFieldText(const QDate& date, const QLocale& locale, int limit);

} // namespace drillwick

#include "app/identity.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cstdio>

namespace drillwick {

namespace {
// The icon sizes a title bar or task bar shows, embedded in the program.
// Launchers and docks take larger ones from the installed icon theme; here
// they would cost more to read at start-up than all of these together.
constexpr int kIconSizes[] = {16, 22, 32, 48, 64};
constexpr char kProductName[] = "Drillwick";

void Print(std::FILE* to, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
}
} // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv)
{
    // The usual start has no arguments: no parsing, no time spent.
    if (argc <= 1)
        return std::nullopt;
    // A core application alone: it decodes the arguments without a display.
    QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Practise sums with fractions and decimals."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help and quits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays the version and quits."));
    parser.addOption(help);
    parser.addOption(version);

    QString refusal;
    if (!parser.parse(QCoreApplication::arguments()))
        refusal = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        refusal = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    if (!refusal.isEmpty()) {
        Print(stderr, QStringLiteral("drillwick: %1 Try 'drillwick --help'.\n").arg(refusal));
        return 1;
    }
    if (parser.isSet(help)) {
        Print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(kProductName), QStringLiteral(DRILLWICK_VERSION)));
        return 0;
    }
    return std::nullopt;  // only "--": start as usual
}

void SetDesktopIdentity()
{
    QApplication::setApplicationName(QLatin1String(kProductName));
    QApplication::setApplicationVersion(QStringLiteral(DRILLWICK_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/drillwick.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

} // namespace drillwick

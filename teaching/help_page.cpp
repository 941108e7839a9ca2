/*
 * Keeps a start-up registry of page definitions sorted by number and builds one HelpPage window
 * per number on request. Page files fill the registry through RegisterPage. HelpWindow looks a
 * page up with FindPage, then reuses or builds its window through the OpenPages map. A built page
 * lays out its rows, keeps the Close button clickable above its texts, and on opening rewrites
 * number labels with the context's decimal separator.
 */
#include "teaching/help_page.h"

#include <QPushButton>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "framework/controls.h"

namespace drillwick {

namespace {
// A function-local static is created on first call, so registrations made from other files'
// namespace-scope initializers find it ready.
std::vector<PageDef>& Registry()
{
    static std::vector<PageDef> pages;
    return pages;
}

// One open window per page number at most.
std::map<int, QPointer<DesignWindow>>& OpenPages()
{
    // QPointer clears itself when its window is destroyed, so a deleted page leaves a null entry
    // rather than a dangling pointer.
    static std::map<int, QPointer<DesignWindow>> open;
    return open;
}

WindowDesign PageWindow(const PageDef& page)
{
    WindowDesign w;
    w.title = "Drillwick";
    w.accessibleName = page.accessibleName;
    w.width = 450;
    w.height = 428;
    w.frame = Frame::Dialog;
    w.closeButton = false;
    // Only page 103 gets minimize and maximize buttons.
    w.minimizeButton = w.maximizeButton = page.number == 103;
    w.visible = false;  // "Help Me" shows it
    return w;
}
} // namespace

bool RegisterPage(const PageDef& page)
{
    auto& pages = Registry();
    // upper_bound puts a page after any with an equal number, so duplicates keep registration
    // order and FindPage returns the earliest.
    pages.insert(std::upper_bound(pages.begin(), pages.end(), page,
                                  [](const PageDef& a, const PageDef& b) { return a.number < b.number; }),
                 page);
    return true;
}

const PageDef* FindPage(int number)
{
    for (const PageDef& p : Registry())
        if (p.number == number)
            return &p;
    return nullptr;
}

std::span<const PageDef> Pages()
{
    return Registry();
}

HelpPage::HelpPage(const PageDef& def, PageContext context) : def_(def), context_(std::move(context))
{
    setObjectName(QString::fromUtf8(def.className));
}

void HelpPage::BuildDesign()
{
    Build(PageWindow(def_), def_.rows);
}

void HelpPage::ConnectHandlers()
{
    // Page texts handle no mouse events, and a note laid over the Close button
    // must not keep it from being clicked: the button stays on top.
    for (QObject* c : controls())
        if (auto* t = qobject_cast<StaticText*>(c))
            t->setAttribute(Qt::WA_TransparentForMouseEvents);
    CButton = require<QPushButton>(QStringLiteral("CButton"));
    CButton->raise();
    on<QPushButton>(QStringLiteral("CButton"), &QPushButton::clicked, [this] { CButton_Action(); });
}

void HelpPage::Event_Open()
{
    // Once a sum has been given, Return closes the page as well as Escape.
    if (def_.number <= 30 && context_.sumGiven)
        CButton->setDefault(true);
    // Number labels show the system's decimal separator.
    for (QObject* c : controls())
        if (designOf(c)->hasOpen)
            if (auto* t = qobject_cast<StaticText*>(c))
                t->setText(WithDecimalSeparator(t->text(), context_.decPt));
}

void HelpPage::CButton_Action()
{
    close();
}

HelpPage* HelpWindow(int number, const PageContext& context)
{
    const PageDef* def = FindPage(number);
    if (!def)
        return nullptr;
    // operator[] adds an empty entry for a number not yet seen; context is captured by reference,
    // so it is used only within this call.
    return &OpenOrBuild<HelpPage>(OpenPages()[number], [def, &context] { return new HelpPage(*def, context); });
}

HelpPage* OpenHelpWindow(int number)
{
    auto it = OpenPages().find(number);
    return it == OpenPages().end() ? nullptr : static_cast<HelpPage*>(it->second.data());
}

QString WithDecimalSeparator(const QString& text, const QString& decPt)
{
    // An empty or "." separator returns the text unchanged.
    if (decPt.isEmpty() || decPt == u".")
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // With "," the text "1.5" becomes "1,5", while ".5" and "5." stay as they are, since both
        // neighbours must be digits.
        const bool between = text[i] == u'.' && i > 0 && i + 1 < text.size() && text[i - 1].isDigit() &&
                             text[i + 1].isDigit();
        if (between)
            out += decPt;
        else
            out += text[i];
    }
    return out;
}

} // namespace drillwick

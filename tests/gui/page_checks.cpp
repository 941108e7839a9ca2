#include "page_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "framework/controls.h"
#include "teaching/help_page.h"

namespace drillwick::pagetest {

void CheckPage(const PageCase& c)
{
    SCOPED_TRACE(c.className);
    HelpPage* page = HelpWindow(c.number);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QString::fromUtf8(c.className));

    int texts = 0, lines = 0;
    for (QObject* o : page->controls()) {
        texts += qobject_cast<StaticText*>(o) != nullptr;
        lines += qobject_cast<LineShape*>(o) != nullptr;
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(lines, c.lines);

    ASSERT_GE(page->controls().size(), c.first.size());
    for (qsizetype i = 0; i < c.first.size(); ++i)
        EXPECT_EQ(page->controls()[i]->objectName(), c.first[i]);

    for (const Text& t : c.shown) {
        SCOPED_TRACE(t.name);
        auto* w = page->control<StaticText>(QString::fromUtf8(t.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->text(), QString::fromUtf8(t.text));
        EXPECT_EQ(w->box(), t.box);
        EXPECT_EQ(w->textFont().pixelSize(), t.size);
        EXPECT_EQ(w->textFont().bold(), t.bold);
        EXPECT_EQ(w->underline(), t.underline);
        EXPECT_EQ(w->textColor(), ToColor(t.color));
    }
    for (const Line& l : c.drawn) {
        SCOPED_TRACE(l.name);
        auto* w = page->control<LineShape>(QString::fromUtf8(l.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->from(), l.from);
        EXPECT_EQ(w->to(), l.to);
        EXPECT_EQ(w->color(), ToColor(l.color));
        EXPECT_EQ(w->lineWidth(), l.width);
    }
    page->close();
}

int CheckFractions(int number, std::initializer_list<int> drops)
{
    HelpPage* page = HelpWindow(number);
    EXPECT_NE(page, nullptr);
    if (!page)
        return -1;
    const QList<QObject*>& order = page->controls();
    int fractions = 0;
    for (qsizetype i = 0; i < order.size(); ++i) {
        auto* top = qobject_cast<StaticText*>(order[i]);
        if (!top || !top->underline() || top->text().startsWith(u')'))
            continue;
        SCOPED_TRACE(top->objectName().toStdString());
        ++fractions;
        auto* bottom = i + 1 < order.size() ? qobject_cast<StaticText*>(order[i + 1]) : nullptr;
        EXPECT_NE(bottom, nullptr);
        if (!bottom)
            continue;
        EXPECT_FALSE(bottom->underline());
        EXPECT_EQ(top->alignment(), AlignCenter);
        EXPECT_EQ(bottom->alignment(), AlignCenter);
        const int drop = bottom->box().top() - top->box().top();
        EXPECT_NE(std::find(drops.begin(), drops.end(), drop), drops.end()) << "drop " << drop;
        const int twiceOffset =
            (2 * bottom->box().left() + bottom->box().width()) - (2 * top->box().left() + top->box().width());
        EXPECT_LE(std::abs(twiceOffset), 2);
        EXPECT_EQ(bottom->textColor(), top->textColor());
        EXPECT_EQ(bottom->textFont().bold(), top->textFont().bold());
        EXPECT_EQ(bottom->textFont().pixelSize(), top->textFont().pixelSize());
    }
    page->close();
    return fractions;
}

void CheckDivisorOverDivision(int number, const char* divisor)
{
    SCOPED_TRACE(number);
    HelpPage* page = HelpWindow(number);
    ASSERT_NE(page, nullptr);
    const QList<QObject*>& order = page->controls();
    qsizetype division = -1;
    for (qsizetype i = 0; i < order.size(); ++i)
        if (auto* t = qobject_cast<StaticText*>(order[i]); t && t->text().startsWith(u')'))
            division = i;
    ASSERT_GE(division, 0);
    ASSERT_LT(division + 1, order.size());
    auto* outer = static_cast<StaticText*>(order[division]);
    auto* inner = qobject_cast<StaticText*>(order[division + 1]);
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(outer->box().contains(inner->box()));
    EXPECT_EQ(inner->text(), QString::fromUtf8(divisor));
    EXPECT_FALSE(inner->underline());
    page->close();
}

} // namespace drillwick::pagetest

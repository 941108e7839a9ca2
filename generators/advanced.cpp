#include "generators/advanced.h"

#include "generators/fraction.h"
#include "generators/mixed.h"
#include "generators/random.h"

namespace drillwick {
namespace {

// One operator's texts: plain, opening a bracket after it, and closing a
// bracket before it (alone or followed by an opening one).
struct Join {
    QString plain, open, close, closeOpen;
};

const Join& PlusJoin()
{
    static const Join j{SumText::Plus, SumText::PlusOpen, {}, {}};
    return j;
}
const Join& MinusJoin()
{
    static const Join j{SumText::Minus, SumText::MinusOpen, {}, {}};
    return j;
}
const Join& TimesJoin()
{
    static const Join j{SumText::Times, SumText::TimesOpen, SumText::CloseTimes, SumText::CloseTimesOpen};
    return j;
}
const Join& DivideJoin()
{
    static const Join j{SumText::Divide, SumText::DivideOpen, SumText::CloseDivide, SumText::CloseDivideOpen};
    return j;
}

// Two operands joined by one operator. Operands hold only their size; the
// sum's form says which are negative. A negative second operand always
// stands in brackets; a negative first one only when a third term stands beside
// the pair (bracketFirst), so that its sign cannot be read as the third term's.
QString PairText(const Mixed& x, bool negX, const Join& join, const Mixed& y, bool negY, bool bracketFirst)
{
    const bool openFirst = negX && bracketFirst;
    QString text = (openFirst ? SumText::Open : QString()) + x.Text(negX);
    if (negY)
        text += (openFirst ? join.closeOpen : join.open) + y.Text(true) + SumText::Close;
    else
        text += (openFirst ? join.close : join.plain) + y.Text();
    return text;
}

// Equal whole parts would hide which operand is larger; the moving one is
// raised by 1 to 5 above the other.
void SeparateWholeParts(Random& rng, int& moving, int other)
{
    if (moving == other)
        moving = other + rng.InRange(1, 5);
}

// The second factor's numerator, should it ever pass its denominator, is
// exchanged with it.
constexpr TopHeavy kTopHeavy = TopHeavy::RaiseOrExchange;

// Forms 0, 1 and 2 of the two-operand sums and of the products and quotients:
// both operands negative, the second only, the first only.
bool FirstNegative(int form)
{
    return form != 1;
}
bool SecondNegative(int form)
{
    return form != 2;
}

// A product or quotient of two signed operands: the operands' sizes, then
// the form that gives their signs.
struct SignedProduct {
    Mixed x, y;
    bool divide;
    int form;
    bool negX, negY;

    SignedProduct(Random& rng, bool divide)
        : x(DrawFirstFactor(rng)), y(DrawSecondOperand(rng, x, divide, kTopHeavy)), divide(divide),
          form(rng.InRange(0, 2)), negX(FirstNegative(form)), negY(SecondNegative(form))
    {
    }
    // The signed value in lowest terms (reduced by its size, then signed).
    Ratio Value() const
    {
        Ratio v = MultiplyOrDivide(x.Value(), y.Value(), divide);
        Reduce(v);
        if (negX != negY)
            v.P = -v.P;
        return v;
    }
    QString Text(bool bracketFirst) const
    {
        return PairText(x, negX, divide ? DivideJoin() : TimesJoin(), y, negY, bracketFirst);
    }
};

Sum SignedProductOrQuotient(Random& rng, bool divide, int pageOneNegative)
{
    const SignedProduct s(rng, divide);
    return {s.Text(false), SignedMixedAnswer(s.Value()), s.form == 0 ? 36 : pageOneNegative};
}

// A signed product or quotient with a third term, after it (order 0) or before
// it (order 1). Page 43 is the number minus a product or quotient whose second
// operand alone is negative.
struct MiscKind {
    bool divide;
    bool subtract;
    int pageBothNegative;
    int pageOneNegative;
};

Sum SignedMiscSum(Random& rng, const MiscKind& kind)
{
    const SignedProduct s(rng, kind.divide);
    const Ratio p = s.Value();
    const Mixed z = DrawThirdTerm(rng, p.Q);
    const int order = rng.InRange(0, 1);

    const QString pText = s.Text(true);
    const QString zText = z.Text();
    const QString& op = kind.subtract ? SumText::Minus : SumText::Plus;
    const Ratio total = !kind.subtract ? Add(p, z.Value())
        : order == 0                   ? Subtract(p, z.Value())
                                       : Subtract(z.Value(), p);

    int page = s.form == 0 ? kind.pageBothNegative : kind.pageOneNegative;
    if (kind.subtract && s.form == 1 && order == 1)
        page = 43;
    return {order == 0 ? pText + op + zText : zText + op + pText, SignedMixedAnswer(total), page};
}

} // namespace

Sum AdvanceAdd(Random& rng, const SumContext&)
{
    auto [x, y] = DrawAddends(rng, 12, 12);
    const int form = rng.InRange(0, 2);
    if (form != 0)
        SeparateWholeParts(rng, x.W, y.W);
    const bool negX = FirstNegative(form), negY = SecondNegative(form);
    return {PairText(x, negX, PlusJoin(), y, negY, false),
            SignedMixedAnswer(Add(x.Value(negX), y.Value(negY))), form == 0 ? 31 : 32};
}

Sum AdvanceSubtr(Random& rng, const SumContext&)
{
    auto [x, y] = DrawAddends(rng, 12, 12);
    const int form = rng.InRange(0, 3);
    if (form == 2)
        SeparateWholeParts(rng, y.W, x.W);
    else if (form == 3)
        SeparateWholeParts(rng, x.W, y.W);
    // –a – b, a – (–b), a – b, –a – (–b)
    const bool negX = form == 0 || form == 3, negY = form == 1 || form == 3;
    static constexpr int kPages[] = {35, 35, 33, 34};
    return {PairText(x, negX, MinusJoin(), y, negY, false),
            SignedMixedAnswer(Subtract(x.Value(negX), y.Value(negY))), kPages[form]};
}

Sum AdvanceMulti(Random& rng, const SumContext&)
{
    return SignedProductOrQuotient(rng, false, 37);
}

Sum AdvanceDivide(Random& rng, const SumContext&)
{
    return SignedProductOrQuotient(rng, true, 38);
}

Sum AdvMiscMultiAdd(Random& rng, const SumContext&)
{
    return SignedMiscSum(rng, {false, false, 39, 40});
}

Sum AdvMiscMultiSub(Random& rng, const SumContext&)
{
    return SignedMiscSum(rng, {false, true, 41, 42});
}

Sum AdvMiscDivAdd(Random& rng, const SumContext&)
{
    return SignedMiscSum(rng, {true, false, 44, 45});
}

Sum AdvMiscDivSub(Random& rng, const SumContext&)
{
    return SignedMiscSum(rng, {true, true, 46, 47});
}

} // namespace drillwick

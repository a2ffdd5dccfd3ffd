#pragma once
// "Herleiden van machtsvormen" (topic 3): products, sums and quotients of
// powers of a letter, powers of products, negative exponents and roots,
// simplified with the power rules: the numbers and the powers of each
// letter put together, the exponents added, subtracted or multiplied and
// worked out, and at "Expert" the answer written without negative or
// fraction exponents.
#include "practice/multitopic/topics/worked_script.h"

namespace cifrala {

enum class PowerKind {
    Product = 1,       // c1 v^m · c2 v^n
    Sum,               // c1 v^m + c2 v^m (or unlike powers)
    Quotient,          // c1 v^m : (c2 v^n), c2 divides c1
    PowerOfProduct,    // (c v^m)^k, or -(c v^m)^k
    TwoLetters,        // c1 v^m w · c2 v w^n
    PowerAndSum,       // c1 v^m (c2 v^n)^2 + c3 v^(m+2n)
    NegativeExponent,  // c1 v^-m · c2 v^n
    FractionQuotient,  // c1 v^m : (c2 v^n), c2 does not divide c1
    Roots,             // a root and a power of v
};

// The roots of the last kind.
enum class RootForm {
    RootTimesPower,     // V(v^m) · v^n
    PowerOverCubeRoot,  // v^n : V3(v^m)
    PowerOfRoot,        // (V v)^k
};

struct PowerFormsExercise {
    PowerKind kind = PowerKind::Product;
    QChar v = QLatin1Char('a');
    QChar w = QLatin1Char('b');  // the second letter of TwoLetters
    int c1 = 1, c2 = 1, c3 = 0;
    int m = 1, n = 1, k = 2;
    bool outer_minus = false;  // -(c v^m)^k
    bool unlike = false;       // a sum of unlike powers
    RootForm root = RootForm::RootTimesPower;
};

// A new exercise of the level: one of its three kinds, equally likely.
PowerFormsExercise generate_power_forms(int level);
SheetScript power_forms_script(const PowerFormsExercise& e);

class PowerFormsWorker : public SheetScriptWorker {
public:
    using SheetScriptWorker::SheetScriptWorker;
    void generate(const TopicChoices& choices) override;
    void start(const PowerFormsExercise& e);
    PowerFormsExercise exercise;
};

}  // namespace cifrala

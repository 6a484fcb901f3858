#include "foundation/storage/SecuredDouble.h"

namespace {

using Unit = SecuredDouble::Unit;

constexpr const char* SHORT_NAMES[] = {"", "K", "M", "B", "T"};
constexpr int FIRST_LONG_EXPONENT = 15;

struct UnitChoice {
    Unit (*unitFinder)(double) = &SecuredDouble::Unit0::Find;
};

// The two tables differ only in the units that they have from 1e15 on.
Unit FindIn(double value, Unit (*longUnit)(int exponent)) {
    if (std::isinf(value)) return {0, "(VeryBIG)"};
    if (!(std::abs(value) >= 1)) return {};
    const int exponent = int(std::floor(std::log10(std::abs(value))));
    if (exponent >= FIRST_LONG_EXPONENT) return longUnit(exponent);
    return {exponent / 3 * 3, SHORT_NAMES[exponent / 3]};
}

}  // namespace

Unit SecuredDouble::Unit0::Find(double value) {
    return FindIn(value, [](int exponent) -> Unit {
        // The second letter never comes before the first, so each row is one shorter than the last.
        char first = 'a';
        int index = (exponent - FIRST_LONG_EXPONENT) / 3;
        for (; first + index > 'z'; ++first) index -= 'z' - first + 1;
        return {exponent / 3 * 3, {first, char(first + index)}};
    });
}

Unit SecuredDouble::Unit1::Find(double value) {
    return FindIn(value, [](int exponent) -> Unit { return {exponent, "e" + NumberText(exponent)}; });
}

void SecuredDouble::SetUnit(int table) {
    EngineState<UnitChoice>().unitFinder = table == 0 ? &Unit0::Find : &Unit1::Find;
}

Unit SecuredDouble::FindUnit() const {
    return EngineState<UnitChoice>().unitFinder(Value());
}

std::string SecuredDouble::ToString(const Unit& unit, std::string_view format) const {
    if (!std::isfinite(Value())) return "Infinity or NaN";
    return NumberText(Value() / std::pow(10.0, unit.exponent), format) + unit.name;
}

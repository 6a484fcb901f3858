/*
 * Writes C++ source text from a table of names and logs it all as one message.
 */
#include "services/debug/PropertyGenerator.h"

#include "foundation/util/Logger.h"
#include "game/startup/Constants.h"

namespace {

struct CodeGen {
    const char* name;
    // Picks the declared type: IParameter when true, AbstractEvaluator when false.
    bool IsParameter;
};

constexpr CodeGen MARKED[] = {
    {Constants::TotalDamage, false},         {Constants::DamageMultiplier, false}, {Constants::CardDuration, false},
    {Constants::CardDurationBase, true},     {Constants::GoldMultiplier, false},   {Constants::RandomCardChance, false},
    {Constants::RandomCardChanceBase, true}, {Constants::CriticalChance, false},
};

}  // namespace

void PropertyGenerator::Process() {
    std::string code;
    for (const CodeGen& marker : MARKED) {
        // {0} is the name and {1} the type, while doubled braces come out as single ones. Each
        // entry yields a marker comment, a public getter and a private member whose name is the
        // getter's with an underscore before it.
        code += Format(
            "// AutoBindAttribute(Constants::{0}, _{0})\n"
            "public: const std::shared_ptr<{1}>& {0}() const {{ return _{0}; }}\n"
            "private: std::shared_ptr<{1}> _{0};\n\n",
            marker.name, marker.IsParameter ? "IParameter" : "AbstractEvaluator");
    }
    Logger::Debug("Code = \n" + code);
}

/*
 * Checks the components that carry a parameter's value to a field or a handler. A binder finds its
 * parameter by name and its target field through reflection, writes the present value at once, and
 * follows changes while enabled. The fixture's Readout is the target in the binding tests, and
 * changes are triggered through Formular or the board.
 */
#include "game/battle/Formular.h"
#include "game/battle/ParameterBinder.h"
#include "game/battle/ParameterListener.h"
#include "game/board/BoardDamageBinder.h"
#include "platform/reflection/TypeInfo.h"
#include "support/RulesTest.h"

namespace {

// Exposes its two members by name, which is how a binder's path string reaches them. The type
// description is static, so one copy serves all instances.
struct Readout : Component, Reflected {
    const TypeInfo& GetType() const override {
        static const TypeInfo type(typeid(Readout), {MemberInfo::Field("number", &Readout::number),
                                                     MemberInfo::Field("text", &Readout::text)});
        return type;
    }

    SecuredDouble number;
    std::string text;
};

class ParameterBinderTest : public RulesTest {
protected:
    template <class T>
    T& Wire(auto wire) {
        T* component = nullptr;
        // Spawning and wiring happen inside one Build, so the component has its name, target and
        // path before it is used.
        Scene::Build([&] { wire(*(component = &Spawn<T>())); });
        return *component;
    }

    ParameterBinder& BindTo(const char* name, const char* path) {
        return Wire<ParameterBinder>([&](ParameterBinder& binder) {
            binder.parameterName = name;
            binder.target = readout;
            binder.path = path;
        });
    }

    // Spawned during construction of the fixture, after the base class, so a test starts with a
    // fresh target.
    Readout& readout = Spawn<Readout>();
};

TEST_F(ParameterBinderTest, WritesAtOnceAndOnlyWhileEnabled) {
    ParameterBinder& binder = BindTo("GoldMultiplier", "number");
    EXPECT_EQ(readout.number, 1);
    Formular::Instance().ActivatePermanentX2Gold();
    EXPECT_EQ(readout.number, 2);

    binder.SetEnabled(false);
    Formular::Instance().DeactivatePermanentX2Gold();
    // The parameter is back at 1, but a disabled binder leaves the 2 in place; enabling it again
    // writes the present value without waiting for a change.
    EXPECT_EQ(binder.TargetValue(), 2);
    binder.SetEnabled(true);
    EXPECT_EQ(readout.number, 1);
}

TEST_F(ParameterBinderTest, StaysInertWhenWronglyWired) {
    // An unknown parameter, an empty path and a path naming no member: each is logged, and none
    // may throw or write.
    BindTo("Nothing", "number");
    BindTo("Policy", "");
    BindTo("Policy", "missing");
    // Gives a binder that was wired after all a change to react to; number would then no longer be
    // 0.
    Formular::Instance().RestrictPolicy();
    EXPECT_EQ(readout.number, 0);
    EXPECT_TRUE(log.Has("Parameter Nothing does not exist"));
    EXPECT_TRUE(log.Has("Target or Path is invalid"));
    EXPECT_TRUE(log.Has("Cannot find field or property named \"missing\""));
}

TEST_F(ParameterBinderTest, ShowsTheBoardsDamageAsText) {
    Wire<BoardDamageBinder>([&](BoardDamageBinder& binder) {
        binder.target = readout;
        binder.path = "text";
        binder.asString = true;
    });
    Board::Instance().AddCard(std::make_shared<Card>(4, true), 0, 2);
    // A revealed level 4 card deals 3^3 = 27, written without decimals.
    EXPECT_EQ(readout.text, "27");
}

TEST_F(ParameterBinderTest, AListenerHearsThePresentValueAndThenEachChange) {
    std::vector<double> heard;
    Wire<ParameterListener>([&](ParameterListener& listener) {
        listener.parameterName = "Policy";
        listener.onChanged += [&](IParameter& node) { heard.push_back(node.Value()); };
    });
    Formular::Instance().RestrictPolicy();
    // Subscribing reports the present 1.0 first; the restriction then adds 0.75.
    EXPECT_EQ(heard, (std::vector{1.0, 0.75}));
}

}  // namespace

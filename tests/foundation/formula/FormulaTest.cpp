/*
 * Checks that formula nodes pass on changes and values correctly. A write to a leaf is pushed up
 * through Changed at once, while numbers are worked out on reading and then kept. The fixture
 * makes both visible: changes counts the notices reaching a watched node, and reads counts how
 * often the leaf is asked.
 */
#include "foundation/formula/BoundParameter.h"
#include "foundation/formula/BridgedParameter.h"
#include "foundation/formula/FormulaGraph.h"
#include "foundation/formula/InverseParameter.h"
#include "foundation/formula/NegateParameter.h"
#include "foundation/formula/OneSumEvaluator.h"
#include "foundation/formula/ProductEvaluator.h"
#include "support/EngineTest.h"

namespace {

struct CountedParameter : Parameter {
    using Parameter::Parameter;

    SecuredDouble Value() const override {
        ++reads;
        return Parameter::Value();
    }

    // Mutable because Value() is const and still has to count.
    mutable int reads = 0;
};

class FormulaTest : public EngineTest {
protected:
    void CountChanges(IParameter& node) {
        node.Changed += [this](IParameter&) { ++changes; };
    }

    std::shared_ptr<CountedParameter> leaf = std::make_shared<CountedParameter>("leaf", 4.0);
    int changes = 0;
};

TEST_F(FormulaTest, ChangesArePushedAtOnceAndValuesComputedOnlyWhenRead) {
    const auto sum = std::make_shared<OneSumEvaluator>();
    ProductEvaluator top;
    sum->AddParameter(leaf);
    top.AddParameter(sum);
    top.AddParameter(std::make_shared<Parameter>("three", 3.0));
    CountChanges(top);
    EXPECT_EQ(top.Description(), "Product(SUM(Constant,leaf),three)");

    // (1 + 4) * 3, as the sum starts from a constant of 1. The second read uses the kept result,
    // so reads is still 1 below.
    EXPECT_EQ(top.Value(), 15);
    EXPECT_EQ(top.Value(), 15);
    // The leaf already holds 4, yet writing it again counts as a change.
    leaf->SetValue(4);
    sum->SetConstValue(0.5);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(leaf->reads, 1);
    EXPECT_EQ(top.Value(), 13.5);

    // The removal is the third change. The detached leaf's 100 no longer arrives, which leaves 0.5
    // * 3.
    sum->RemoveParameter(leaf);
    leaf->SetValue(100);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(top.Value(), 1.5);
}

TEST_F(FormulaTest, AnEvaluatorRefusesDuplicatesAndWrites) {
    SumEvaluator sum;
    sum.AddParameter(leaf);
    sum.AddParameter(leaf);
    sum.SetValue(9);
    EXPECT_EQ(sum.Value(), 4);
    EXPECT_TRUE(log.Has("Duplicate add\nSetting value for Evaluator is not allowed"));
}

TEST_F(FormulaTest, ABridgeFollowsOnlyItsPresentSource) {
    BridgedParameter bridge("own");
    CountChanges(bridge);
    EXPECT_EQ(bridge.Value(), 0);

    bridge.SetSource(leaf);
    bridge.SetSource(leaf);
    leaf->SetValue(5);
    // Writing to a bridge that has a source does not show in its value, which stays the leaf's 5.
    bridge.SetValue(9);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(bridge.Value(), 5);
    EXPECT_EQ(bridge.Name(), "leaf");

    bridge.SetSource(nullptr);
    leaf->SetValue(6);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(bridge.Name(), "own");
}

TEST_F(FormulaTest, ViewsAndBoundsShapeTheValue) {
    InverseParameter inverse("inverse");
    CountChanges(inverse);
    inverse.SetSource(leaf);
    // Unlike the bridge, an inverse view does not announce a new source.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(inverse.Value(), 0.25);
    EXPECT_EQ(NegateParameter(leaf).Value(), -4);
    leaf->SetValue(0);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(std::isinf(inverse.Value().Value()));

    BoundParameter reversed("bound", 5, 3);
    reversed.SetValue(7);
    // With the larger bound given first, 7 comes out as 5.
    EXPECT_EQ(reversed.Value(), 5);
}

TEST_F(FormulaTest, AGraphWiresDeclarationsInAnyOrderAndLeavesOutFaultyOnes) {
    const FormulaGraph graph({PowAttribute("square", 2, {"three", "missing", "two"}), ParameterAttribute("three", 3),
                              BoundParameterAttribute("two", 2, 5), ParameterAttribute("three", 4),
                              OneSumAttribute("chance", 0.02f)});
    EvaluatorPtr square, three;
    graph.Bind({"square", square});
    graph.Bind({"three", three});

    // (3 * 2) squared: the first "three" wins over the later 4, "two" reads as its lower bound 2,
    // and the missing name is skipped.
    EXPECT_EQ(square->Value(), 36);
    EXPECT_EQ(graph.Find("chance")->Value(), double(0.02f));
    // "three" is a plain parameter, not an evaluator, so the pointer stays null.
    EXPECT_EQ(three, nullptr);
    for (const char* line : {"Parameter with key three already existed", "Error binding three",
                             "Parameter named missing not found for evaluator square", "Binding for three is null"}) {
        EXPECT_TRUE(log.Has(line)) << line;
    }
}

}  // namespace

/*
 * Tests the reflection-based binding helpers on small components declared here. Gauge describes
 * its members in a TypeInfo, and the helpers reach those members by name: AutoAssignFields fills
 * references, Binder follows a dotted path, DataBinder copies converted values from a provider,
 * and the other helpers list keys, methods and components. Scene::Build is used where a component
 * has to be set up before it starts working.
 */
#include <typeindex>

#include "foundation/binding/AutoAssignFields.h"
#include "foundation/binding/Binder.h"
#include "foundation/binding/DataBinder.h"
#include "foundation/binding/InterfaceHelper.h"
#include "foundation/binding/ReflectionUtils.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using Scope = AutoAssignAttribute::Scope;

struct Popup : Component {};
struct ShopPopup : Popup {};
struct Stage : Component {};

// Has one member of each kind the binders must handle: a plain number, a secured one, a reference
// to follow, a text property and methods with and without an argument.
struct Gauge : Component, Reflected {
    static const TypeInfo& Type() {
        static const TypeInfo type(
            typeid(Gauge),
            {MemberInfo::Field("fill", &Gauge::fill), MemberInfo::Field("gold", &Gauge::gold),
             MemberInfo::Field("next", &Gauge::next), MemberInfo::Property("label", &Gauge::Label, &Gauge::SetLabel),
             MemberInfo::Method("Show", &Gauge::Show), MemberInfo::Method("Empty", &Gauge::Empty)});
        return type;
    }
    const TypeInfo& GetType() const override { return Type(); }

    const std::string& Label() const { return label; }
    void SetLabel(std::string_view text) { label = text; }
    void Show(bool value) { shown = value; }
    void Empty() { fill = 0; }

    float fill = 0;
    SecuredDouble gold;
    Ref<Gauge> next;
    std::string label;
    // Starts as true so that a bound false can be told from no call at all.
    bool shown = true;
};

// Has one field for each search scope. The stage is static, so it is shared by all holders and
// outlives a single test.
struct Holder : Component, Reflected {
    static const TypeInfo& Type() {
        static const TypeInfo type(typeid(Holder), {AutoAssign("shop", &Holder::shop, Scope::Children),
                                                    AutoAssign("above", &Holder::above, Scope::Parent),
                                                    AutoAssign("stage", &Holder::stage, Scope::Global)});
        return type;
    }
    const TypeInfo& GetType() const override { return Type(); }

    Ref<ShopPopup> shop;
    Ref<Gauge> above;
    static inline Ref<Stage> stage;
};

// Hands out a Gauge that may be absent; changes to it are announced by the test itself through
// OnDataChangedEvent.
struct Provider : Component, IDataProvider {
    const TypeInfo& GetDataType() const override { return Gauge::Type(); }
    Reflected* GetData() override { return data; }

    Ref<Gauge> data;
};

using BindingTest = EngineTest;

TEST_F(BindingTest, AutoAssignSearchesEachScopeAndClearsWhatItDoesNotFind) {
    Stage& stage = Spawn<Stage>();
    // A decoy of the right type outside the holder's children, which the Children scope must pass
    // over.
    Spawn<ShopPopup>();
    Gauge& above = Spawn<Gauge>();
    Holder& holder = above.Owner().AddChild("hud").Add<Holder>();
    Object& hidden = holder.Owner().AddChild("hidden");
    // Children are searched even below an inactive object.
    hidden.SetActive(false);
    // Only the base type, so it does not fit the ShopPopup field.
    hidden.Add<Popup>();
    ShopPopup& shop = hidden.AddChild("shop").Add<ShopPopup>();
    Scene::Build([&] { holder.Owner().Add<AutoAssignFields>().component = holder; });
    EXPECT_EQ(holder.shop, &shop);
    EXPECT_EQ(holder.above, &above);
    EXPECT_EQ(Holder::stage, &stage);

    std::map<std::type_index, Popup*> popups;
    for (const MemberInfo& member : holder.GetType().Members()) {
        // The members can also be walked generically: of the three referents only the shop is a
        // Popup, and it is filed under the field's declared type.
        if (auto* popup = dynamic_cast<Popup*>(member->Referent(&holder))) popups[member->ValueType()] = popup;
    }
    EXPECT_THAT(popups, ElementsAre(testing::Pair(std::type_index(typeid(ShopPopup)), &shop)));

    // The Global scope skips inactive objects, and a search without a result clears the old
    // reference instead of keeping it.
    stage.Owner().SetActive(false);
    holder.Owner().Get<AutoAssignFields>()->Assign();
    EXPECT_FALSE(Holder::stage);
}

TEST_F(BindingTest, ABinderWritesAndReadsBackAlongItsPath) {
    Gauge& outer = Spawn<Gauge>();
    // The path is checked against the declared types, so it is valid while next is still empty;
    // writing through the empty reference does nothing.
    Binder<SecuredDouble>(outer, "next.fill").Bind(outer, 1.0, false);
    EXPECT_EQ(outer.fill, 0);

    outer.next = Spawn<Gauge>();
    for (const std::string_view path : {"next.fill", "next.gold", "next.label"}) {
        const Binder<SecuredDouble> binder(outer, path);
        // The last argument allows a number to be written into a text, which only the label needs.
        binder.Bind(outer, 2.5, path == "next.label");
        EXPECT_EQ(binder.GetValue(outer), 2.5) << path;
    }
    EXPECT_EQ(outer.next->label, "2.5");
    // The path is valid here, but writing a number into a text without that permission is refused.
    EXPECT_THROW(Binder<SecuredDouble>(outer, "label").Bind(outer, 1.0, false), std::invalid_argument);

    // Covers an empty path, an unknown name, an empty part at either end, a step into a plain
    // number, and a method in place of a value.
    for (const char* path : {"", "missing", "next.", ".fill", "fill.more", "Show"}) {
        EXPECT_THROW(Binder<SecuredDouble>(outer, path), std::invalid_argument) << path;
    }
}

TEST_F(BindingTest, LabelsAndImagesCanBeBound) {
    Text& label = Spawn<Text>();
    // Platform components can be bound by member name in the same way, here with a number turned
    // into text.
    Binder<SecuredDouble>(label, "text").Bind(label, 12.5, true);
    EXPECT_EQ(label.GetText(), "12.5");

    Image& image = Spawn<Image>();
    Binder<const Sprite*>(image, "sprite").Bind(image, &Sprite::White(), false);
    EXPECT_EQ(image.sprite, &Sprite::White());
}

TEST_F(BindingTest, ADataBinderFollowsItsProviderUntilDestroyed) {
    Provider& provider = Spawn<Provider>();
    Gauge& view = Spawn<Gauge>();
    Ref<Kestrom::DataBinder> binder;
    Scene::Build([&] {
        binder = Spawn<Kestrom::DataBinder>();
        binder->provider = provider;
        binder->bindOnEnable = true;
        // The first target walks from next to fill, and the unknown name after it does not spoil
        // the value. The second turns the mere presence of next into a bool and passes it to a
        // method.
        binder->targets = {{{"next", "fill", "unknown"}, {view, "label"}, {DataConverter::Type::String, "x{0:0.0}"}},
                           {{"next"}, {view, "Show"}, {DataConverter::Type::Bool}}};
    });
    // There is no data yet: the format keeps its fixed x with nothing after it, and the missing
    // object counts as false.
    EXPECT_EQ(view.label, "x");
    EXPECT_FALSE(view.shown);

    // A disabled binder still follows its provider; only its removal ends the subscription.
    binder->SetEnabled(false);
    provider.data = Spawn<Gauge>();
    provider.data->next = Spawn<Gauge>();
    provider.data->next->fill = 5;
    provider.OnDataChangedEvent(provider, nullptr);
    EXPECT_EQ(view.label, "x5.0");
    EXPECT_TRUE(view.shown);

    binder->Remove();
    EXPECT_EQ(provider.OnDataChangedEvent.Count(), 0);
}

TEST_F(BindingTest, TheConverterParsesTextsAndFallsBackOnItsDefault) {
    using enum DataConverter::Type;
    using namespace std::string_literals;
    // The s suffix makes the any hold a std::string rather than a char pointer. The default of 3.7
    // is converted to the wanted type as well, so "twelve" as an Int gives 3. For a Bool, 0.5 is
    // true because it is not zero, and among the texts "0" is false while "no" is true.
    const std::tuple<DataConverter::Type, std::any, std::any> cases[] = {
        {Int, "12"s, 12},    {Int, "twelve"s, 3}, {Int, 2.5, 3},       {Long, 7, int64_t(7)},
        {Float, {}, 3.7f},   {Double, 0.5f, 0.5}, {Bool, 0, false},    {Bool, 0.5, true},
        {Bool, "0"s, false}, {Bool, "no"s, true}, {NotBool, {}, true}, {String, true, "True"s},
    };
    for (const auto& [type, data, expected] : cases) {
        const std::any result = DataConverter{.type = type, .defaultValue = 3.7}.Convert(data);
        EXPECT_EQ(result.type(), expected.type());
        // std::any has no comparison, so the type and the text form are compared instead.
        EXPECT_EQ(DataConverter::Text(result), DataConverter::Text(expected));
    }
}

TEST_F(BindingTest, KeysAreListedInOrderUnlessOneRepeats) {
    // The two constants differ in type on purpose, as both forms of string must be listed.
    static constexpr std::string_view YES = "BT.YES";
    static constexpr const char* NO = "BT.NO";
    const TypeInfo keys(typeid(void), {MemberInfo::Field("YES", &YES), MemberInfo::Field("NO", &NO)});
    EXPECT_THAT(ReflectionUtils::GetStaticStringFieldValues(keys), ElementsAre("BT.YES", "BT.NO"));

    // The repeated value sits in the base type under another field name. It is the value that
    // counts, and a repeat empties the whole list.
    const TypeInfo repeated(typeid(void), {MemberInfo::Field("OK", &YES)}, &keys);
    EXPECT_THAT(ReflectionUtils::GetStaticStringFieldValues(repeated), ElementsAre());
    EXPECT_TRUE(log.Has("Duplicate Keys  BT.YES"));
}

TEST_F(BindingTest, MethodsAreListedAndCalledByName) {
    Gauge& gauge = Spawn<Gauge>();
    gauge.fill = 1;
    EXPECT_THAT(ReflectionUtils::GetNoArgumentMethods(Gauge::Type()), ElementsAre("Empty"));
    ReflectionUtils::InvokeNoArgumentMethod(gauge, "Empty");
    // Show needs an argument, so it is treated as not found and only logged.
    ReflectionUtils::InvokeNoArgumentMethod(gauge, "Show");
    EXPECT_EQ(gauge.fill, 0);
    EXPECT_TRUE(log.Has("Method Show not found"));
}

TEST_F(BindingTest, ComponentsAreFoundByInterface) {
    EXPECT_EQ(InterfaceHelper::FindObject<Reflected>(), nullptr);
    EXPECT_TRUE(log.Has("No descendants found for type Reflected"));

    // Inactive, and therefore missing from both lists below.
    Spawn<Gauge>().Owner().SetActive(false);
    Reflected* const gauge = &Spawn<Gauge>();
    Reflected* const second = &Spawn<Gauge>();
    Reflected* const holder = &Spawn<Holder>();
    EXPECT_THAT(InterfaceHelper::FindObjects<Reflected>(), ElementsAre(gauge, second, holder));
    // With true, only the first component of each concrete type is kept, so the second gauge drops
    // out.
    EXPECT_THAT(InterfaceHelper::FindObjects<Reflected>(true), ElementsAre(gauge, holder));
}

}  // namespace

/*
 * Moves values from a provider's data object into members of components, with all members found by
 * name. Init resolves the path and the target of each binding against type tables and subscribes
 * to the provider. After that, a change event runs Bind, which reads along the chain, converts the
 * result and writes it to the target. Init has to come first, because Bind works only with what it
 * resolved.
 */
#include "foundation/binding/DataBinder.h"

#include "platform/reflection/TypeInfo.h"
#include "platform/serialization/Format.h"

namespace Kestrom {

// A null type is accepted and finds nothing, so a chain can pass on the missing table of a value
// and stop at the next name.
const std::type_info* DataBinder::Wrapper::Init(const TypeInfo* type, std::string_view name) {
    member = name;
    info = type ? type->FindFieldOrProperty(name) : nullptr;
    if (type && !info) info = type->Find(name, MemberInfo::Kind::Method);
    return info ? &info->access->ValueType() : nullptr;
}

bool DataBinder::Wrapper::IsStatic() const {
    return info && info->access->IsStatic();
}

const TypeInfo* DataBinder::Wrapper::ValueTable() const {
    return info ? info->access->ValueTable() : nullptr;
}

Reflected* DataBinder::Wrapper::Follow(Reflected* object) const {
    return Reaches(object) ? info->access->Follow(object) : nullptr;
}

std::any DataBinder::Wrapper::GetValue(Reflected* object) const {
    return Reaches(object) ? info->access->GetValue(object) : std::any();
}

void DataBinder::Wrapper::SetValue(Reflected* object, const std::any& value) const {
    if (Reaches(object)) info->access->SetValue(object, value);
}

std::string DataBinder::Wrapper::ToString() const {
    constexpr std::string_view PATTERN = "Member Name: {0}\n Member: {1} ({2}) ({3})";
    // MemberInfo::Kind indexes this array, so the two must keep the same order.
    constexpr std::array KINDS{"Field", "Property", "Method"};
    if (!info) return Format(PATTERN, member, "", "", "");
    return Format(PATTERN, member, info->name, FullTypeName(info->access->ValueType()), KINDS[size_t(info->kind)]);
}

// Each name is looked up in the table of the value before it: for {"share", "message"}, "message"
// is sought in the type of "share".
void DataBinder::WrapperChain::Init(const TypeInfo* type, const std::vector<std::string>& path) {
    wrappers.clear();
    for (const std::string& name : path) {
        Wrapper wrapper;
        if (!wrapper.Init(type, name)) return;
        type = wrapper.ValueTable();
        wrappers.push_back(std::move(wrapper));
    }
}

std::any DataBinder::WrapperChain::GetValue(Reflected* object) const {
    // A null object becomes an empty std::any, because a null pointer put into one would count as
    // a value and DataConverter would turn it into true.
    if (wrappers.empty()) return object ? object : std::any();
    // The last member is left out here, as it is read as a value and not followed as an object.
    // With three members the loop follows 0 and 1.
    for (size_t i = 0; i + 1 < wrappers.size(); ++i) {
        object = wrappers[i].Follow(object);
        if (!object) return {};
    }
    return wrappers.back().GetValue(object);
}

std::string DataBinder::Member::ToString() const {
    return Format("Target: {0}\n{1})", target ? target->Owner().name : "", wrapper);
}

void DataBinder::BindingTarget::Init(const TypeInfo* type) {
    target.Init();
    chain.Init(type, paths);
}

void DataBinder::Init() {
    // Must run while dataProvider still holds the previous provider, or that one would keep
    // calling this binder.
    Unsubscribe();
    for (BindingTarget& target : targets) target.Init(ProviderDataType());
    dataProvider = dynamic_cast<IDataProvider*>(provider.Get());
    if (dataProvider) dataProvider->OnDataChangedEvent += {this, &DataBinder::OnDataChanged};
}

// The temporary member needs no name, since TargetType asks only the provider. The result is null
// when the provider is not an IDataProvider.
const TypeInfo* DataBinder::ProviderDataType() const {
    return ProviderMember(provider, {}).TargetType();
}

void DataBinder::Bind() const {
    if (dataProvider) Bind(dataProvider->GetData());
}

// Null data still reaches the targets, so they do not keep showing the old object: a Bool target
// bound to an instance member then receives false.
void DataBinder::Bind(Reflected* data) const {
    for (const BindingTarget& target : targets) target.Bind(data);
}

void DataBinder::OnEnable() {
    if (bindOnEnable) Bind();
}

void DataBinder::Unsubscribe() {
    if (dataProvider) dataProvider->OnDataChangedEvent -= {this, &DataBinder::OnDataChanged};
}

}  // namespace Kestrom

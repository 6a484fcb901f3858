#pragma once

#include <any>
#include <string>
#include <vector>

#include "foundation/binding/DataConverter.h"
#include "foundation/binding/IDataProvider.h"
#include "platform/objects/Component.h"

struct MemberInfo;

namespace Kestrom {

// Copies members of a provider's data into members of Reflected components whenever the data changes, also while it is
// disabled.
//
//     binder.provider = share;
//     binder.targets.push_back({.paths = {"message"}, .target = {label, "text"}});
class DataBinder : public Component {
public:
    // One member, found by name: a field, else a property, else a method. One that was not found reads as nothing
    // and ignores writes.
    class Wrapper {
    public:
        // Returns the member's type; null when there is no such member.
        const std::type_info* Init(const TypeInfo* type, std::string_view name);

        bool IsValid() const { return info; }
        bool IsStatic() const;
        const TypeInfo* ValueTable() const;

        Reflected* Follow(Reflected* object) const;
        std::any GetValue(Reflected* object) const;
        void SetValue(Reflected* object, const std::any& value) const;
        void Invoke(Reflected* object) const { GetValue(object); }

        std::string ToString() const;

    private:
        bool Reaches(const Reflected* object) const { return info && (object || IsStatic()); }

        std::string member;
        const MemberInfo* info = nullptr;
    };

    // The members along a path, up to the first name that is not found. A null on the way reads as nothing.
    class WrapperChain {
    public:
        void Init(const TypeInfo* type, const std::vector<std::string>& path);
        std::any GetValue(Reflected* object) const;

    private:
        std::vector<Wrapper> wrappers;
    };

    // A named member of a component.
    class Member {
    public:
        Member() = default;
        Member(Ref<Component> target, std::string member) : target(target), member(std::move(member)) {}
        virtual ~Member() = default;

        Ref<Component> target;
        std::string member;

        const std::type_info* Init() { return wrapper.Init(TargetType(), member); }
        virtual Reflected* Target() const { return dynamic_cast<Reflected*>(target.Get()); }
        virtual const TypeInfo* TargetType() const { return Target() ? &Target()->GetType() : nullptr; }
        bool IsValid() const { return TargetType() && wrapper.IsValid(); }

        std::any GetValue() const { return wrapper.GetValue(Target()); }
        void SetValue(const std::any& value) const { wrapper.SetValue(Target(), value); }

        std::string ToString() const;

    private:
        Wrapper wrapper;
    };

    // A named member of the data that a component provides.
    class ProviderMember : public Member {
    public:
        using Member::Member;

        IDataProvider* DataProvider() const { return dynamic_cast<IDataProvider*>(target.Get()); }
        Reflected* Target() const override { return DataProvider() ? DataProvider()->GetData() : nullptr; }
        const TypeInfo* TargetType() const override {
            return DataProvider() ? &DataProvider()->GetDataType() : nullptr;
        }
        const std::type_info* MemberType() { return Init(); }
    };

    struct BindingTarget {
        std::vector<std::string> paths;  // member names, from the provider's data inwards
        Member target;
        DataConverter converter;
        WrapperChain chain;

        void Init(const TypeInfo* type);
        void Bind(Reflected* data) const { target.SetValue(converter.Convert(chain.GetValue(data))); }
    };

    bool bindOnEnable = false;
    Ref<Component> provider;  // counts only when it is an IDataProvider
    std::vector<BindingTarget> targets;

    // Resolves the targets and subscribes; call it again after changing them or the provider.
    void Init();
    const TypeInfo* ProviderDataType() const;

    void Bind() const;
    void Bind(Reflected* data) const;

private:
    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDestroy() override { Unsubscribe(); }

    void OnDataChanged(IDataProvider&, Reflected*) const { Bind(); }
    void Unsubscribe();

    Ref<IDataProvider> dataProvider;
};

}  // namespace Kestrom

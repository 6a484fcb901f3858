#pragma once

class TypeInfo;

// A class whose members can be found by name. It lists them in a table, which may name private members too:
//
//     static const TypeInfo& Type();
//     const TypeInfo& GetType() const override { return Type(); }
//
//     const TypeInfo& Globals::Type() {  // includes platform/reflection/TypeInfo.h
//         static const TypeInfo type(typeid(Globals), {
//             MemberInfo::Field("speed", &Globals::speed),
//             MemberInfo::Property("title", &Globals::Title, &Globals::SetTitle),
//             AutoAssign("arena", &Globals::arena, AutoAssignAttribute::Scope::Global),
//         });
//         return type;
//     }
class Reflected {
public:
    virtual const TypeInfo& GetType() const = 0;

protected:
    ~Reflected() = default;
};

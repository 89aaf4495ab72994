// The catalog a driver fills and the translator and the engine read: every
// name in capitals, every change counted.

#include "platform/db/CatalogImpl.h"

#include "platform/db/SqlScanner.h"

#include <optional>
#include <string>
#include <utility>

namespace dbengine {

Catalog::Catalog() : impl_(std::make_unique<Impl>()) {}
Catalog::~Catalog() = default;

void Catalog::AddSchema(const std::string& name) {
    impl_->schemas.insert(CanonicalName(name));
    ++impl_->changes;
}
bool Catalog::IsSchema(const std::string& name) const { return impl_->schemas.count(CanonicalName(name)) > 0; }

void Catalog::AddFunction(const std::string& qualifiedName, int minArgs, int maxArgs, Function fn) {
    Impl::Routine& r = impl_->functions[CanonicalName(qualifiedName)];
    r.minArgs = minArgs;
    r.maxArgs = maxArgs;
    r.function = std::move(fn);
    ++impl_->changes;
}

void Catalog::AddProcedure(const std::string& qualifiedName, int minArgs, int maxArgs, Procedure fn) {
    Impl::Routine& r = impl_->procedures[CanonicalName(qualifiedName)];
    r.minArgs = minArgs;
    r.maxArgs = maxArgs;
    r.procedure = std::move(fn);
    ++impl_->changes;
}

void Catalog::AddSequence(const std::string& qualifiedName, double startWith) {
    impl_->sequences[CanonicalName(qualifiedName)] = startWith;
    ++impl_->changes;
}

void Catalog::SetRoleCheck(RoleCheck check) {
    impl_->roleCheck = std::move(check);
    ++impl_->changes;
}

void Catalog::HideTable(const std::string& table) {
    impl_->hiddenTables.insert(CanonicalName(table));
    ++impl_->changes;
}

void Catalog::MakeSchemaReadOnly(const std::string& schema) {
    impl_->readOnlySchemas.insert(CanonicalName(schema));
    ++impl_->changes;
}

void Catalog::MakeTableReadOnly(const std::string& table) {
    impl_->readOnlyTables.insert(CanonicalName(table));
    ++impl_->changes;
}

void Catalog::KeepRows(const std::string& table) {
    impl_->tablesKeepingRows.insert(CanonicalName(table));
    ++impl_->changes;
}

void Catalog::RefuseDefinitions() {
    impl_->definitionsRefused = true;
    ++impl_->changes;
}

bool Catalog::IsSequence(const std::string& n) const { return impl_->sequences.count(CanonicalName(n)) > 0; }

namespace {

std::optional<Catalog::Arity> ArityOf(const Catalog::Impl::Routine* routine) {
    if (!routine) return std::nullopt;
    return Catalog::Arity{routine->minArgs, routine->maxArgs};
}

}  // namespace

std::optional<Catalog::Arity> Catalog::FunctionArity(const std::string& n) const {
    return ArityOf(impl_->FindFunction(CanonicalName(n)));
}

std::optional<Catalog::Arity> Catalog::ProcedureArity(const std::string& n) const {
    return ArityOf(impl_->FindProcedure(CanonicalName(n)));
}

const Catalog::Impl::Routine* Catalog::Impl::FindFunction(const std::string& canonicalName) const {
    auto it = functions.find(canonicalName);
    return it == functions.end() ? nullptr : &it->second;
}

const Catalog::Impl::Routine* Catalog::Impl::FindProcedure(const std::string& canonicalName) const {
    auto it = procedures.find(canonicalName);
    return it == procedures.end() ? nullptr : &it->second;
}

bool Catalog::Impl::IsReadOnly(const std::string& canonicalObject) const {
    if (readOnlyTables.count(canonicalObject)) return true;
    const size_t dot = canonicalObject.find('.');
    return dot != std::string::npos && readOnlySchemas.count(canonicalObject.substr(0, dot)) > 0;
}

bool Catalog::Impl::LimitsWrites() const {
    return !readOnlySchemas.empty() || !readOnlyTables.empty() || !tablesKeepingRows.empty();
}

}  // namespace dbengine

// The translator fed arbitrary text. Beyond not crashing, it checks what the
// translator promises: it throws nothing but the engine's error, and what it
// translates keeps every quoted text unchanged and never holds a NUL (SQLite
// would stop reading there).

#include "platform/db/Translator.h"

#include "platform/db/Engine.h"

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// The objects the seed statements reach: the ERP database's schemas and a
// few of its package routines and sequences.
const dbengine::Catalog& ErpLikeCatalog() {
    static const dbengine::Catalog& catalog = []() -> const dbengine::Catalog& {
        auto* c = new dbengine::Catalog;
        for (const char* schema :
             {"APP", "SYS", "TULVA", "TULVA_FIN", "TULVA_FIS", "TULVA_GER", "TULVA_MAT", "TULVA_VEN"})
            c->AddSchema(schema);
        auto none = [](dbengine::Connection&, const std::vector<Variant>&) { return Variant(); };
        c->AddFunction("TULVA.PKG_TULVA.GET_EMPRESA", 0, 0, none);
        c->AddFunction("TULVA.PKG_ERRO.MENSAGEM_ERRO", 1, 1, none);
        c->AddFunction("TULVA_VEN.PKG_GRUPO_ICMS_BENEFICIOFISCAL.FORMULA_BENEFICIO", 2, 3, none);
        c->AddFunction("APP.PKG.TWICE", 1, 1, none);
        c->AddProcedure("TULVA.PKG_TULVA.SET_EMPRESA", 1, 1, [](dbengine::Connection&, const std::vector<Variant>&) {});
        c->AddSequence("TULVA_VEN.SEQ_GRUPO_ICMS");
        c->AddSequence("APP.SQ_GRUPO");
        c->SetRoleCheck([](dbengine::Connection&, const std::string&, const std::string&) {});
        return *c;
    }();
    return catalog;
}

// Every table the text names has columns of each kind, so that the
// conversions by the columns' kinds run over whatever the text holds.
class EveryKind : public dbengine::ColumnKinds {
public:
    const dbengine::KindsByName& ColumnsOf(const std::string&) const override {
        using dbengine::ValueKind;
        static const dbengine::KindsByName kinds{
            {"DESCRICAO", ValueKind::Text},    {"DUMMY", ValueKind::Text},        {"B", ValueKind::Text},
            {"CODIGO", ValueKind::Number},     {"VALOR", ValueKind::Number},      {"A", ValueKind::Number},
            {"SEQUENCIAL", ValueKind::Number}, {"DATA_EMISSAO", ValueKind::Date}, {"C", ValueKind::Date},
            {"INICIO", ValueKind::Date}};
        return kinds;
    }
};

[[noreturn]] void Broken(const char* promise, const std::string& detail) {
    std::fprintf(stderr, "translator broke its promise: %s\n%s\n", promise, detail.c_str());
    std::abort();
}

// The contents of the '...' literals of Oracle text, found apart from the
// translator: comments and double-quoted names hold none.
std::vector<std::string> Literals(const std::string& sql) {
    std::vector<std::string> literals;
    for (size_t i = 0; i < sql.size();) {
        if (sql.compare(i, 2, "--") == 0) {
            i = sql.find('\n', i);
        } else if (sql.compare(i, 2, "/*") == 0) {
            i = sql.find("*/", i + 2);
            if (i != std::string::npos) i += 2;
        } else if (sql[i] == '\'' || sql[i] == '"') {
            char quote = sql[i];
            std::string text;
            for (++i; i < sql.size() && (sql[i] != quote || sql.compare(i, 2, std::string(2, quote)) == 0); ++i) {
                text += sql[i];
                if (sql[i] == quote) ++i;
            }
            if (i < sql.size()) ++i;
            if (quote == '\'' && !text.empty()) literals.push_back(text);
        } else {
            ++i;
        }
        if (i == std::string::npos) break;
    }
    return literals;
}

// How SQLite text spells a literal: doubled quotes, or its bytes when it
// holds a NUL.
std::string SqliteLiteral(const std::string& text) {
    std::string out;
    if (text.find('\0') != std::string::npos) {
        static const char hex[] = "0123456789ABCDEF";
        for (unsigned char c : text) out += {hex[c >> 4], hex[c & 15]};
        return "X'" + out + "'";
    }
    for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return "'" + out + "'";
}

void Translate(const std::string& sql, const dbengine::ColumnKinds* kinds) {
    dbengine::Translation translation;
    try {
        translation = dbengine::TranslateOracle(sql, ErpLikeCatalog(), MessageLanguage::English, kinds);
    } catch (const EDBEngineError&) {
        return;  // refused: the one way the translator may fail
    }
    std::string all;
    for (const dbengine::TranslatedStep& step : translation.steps) {
        if (step.sql.find('\0') != std::string::npos) Broken("no NUL reaches SQLite", step.sql);
        all += step.sql + "\n";
    }
    for (const std::string& literal : Literals(sql))
        if (all.find(SqliteLiteral(literal)) == std::string::npos) Broken("quoted text comes out unchanged", all);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    static const EveryKind everyKind;
    for (const dbengine::ColumnKinds* kinds : {static_cast<const dbengine::ColumnKinds*>(nullptr),
                                               static_cast<const dbengine::ColumnKinds*>(&everyKind)}) {
        Translate(input, kinds);
        for (const std::string& statement : dbengine::SplitScript(input)) Translate(statement, kinds);
    }
    return 0;
}

#pragma once

// The field map of the bank-slip registration service: which dataset column
// feeds each JSON field of its requests, and the kind of JSON value of the
// field. Built while the library loads, freed when it unloads; nothing reads
// it in between.

#include "platform/rtl/Units.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

enum TJSONTipoCampo : std::uint8_t { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(std::string ANomeColunaDataSet, std::string ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
        : FNomeColunaDataSet(std::move(ANomeColunaDataSet)),
          FNomeColunaAPI(std::move(ANomeColunaAPI)),
          FTipoDoCampoJSON(ATipoDoCampoJSon) {}

    const std::string& NomeColunaDataSet() const { return FNomeColunaDataSet; }
    void SetNomeColunaDataSet(std::string value) { FNomeColunaDataSet = std::move(value); }
    const std::string& NomeColunaAPI() const { return FNomeColunaAPI; }
    void SetNomeColunaAPI(std::string value) { FNomeColunaAPI = std::move(value); }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
    void SetTipoDoCampoJSON(TJSONTipoCampo value) { FTipoDoCampoJSON = value; }

private:
    std::string FNomeColunaDataSet;
    std::string FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// (key, entry) pairs in the order added: not sorted, duplicate keys kept.
class TMapaCampos {
public:
    void Add(std::string key, std::unique_ptr<TDeDadosParaJSON> entry) {
        items_.emplace_back(std::move(key), std::move(entry));
    }
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Keys(int index) const { return items_.at(index).first; }
    const TDeDadosParaJSON& Objects(int index) const { return *items_.at(index).second; }

private:
    std::vector<std::pair<std::string, std::unique_ptr<TDeDadosParaJSON>>> items_;
};

// Empty before load and after unload.
extern TMapaCampos* MapaCamposTitulo;
extern TMapaCampos* MapaCamposImpressao;
extern TMapaCampos* MapaCamposCedente;
extern TMapaCampos* MapaCamposConta;
extern TMapaCampos* MapaCamposConvenio;

// The module's load and unload hooks. Building when built, or releasing
// when released, does nothing.
void ConstruirMapaCampos();
void LiberarMapaCampos();

extern const UnitInfo UDeDadosParaJSONUnit;

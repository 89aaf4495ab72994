#pragma once

// Forms whose fields stand in rows build them from tables: a row is a data
// control with the label left of (or above) it and a unit right of it, or a
// code with its look-up button and what shows the code's description. Each
// control gets its name and its member of the form, and is bound to one
// column of the builder's data source. Where a row's parts lie from its
// field (label, unit, button, description) is the table's geometry, so
// forms of different layouts share the rows.

#include "platform/db/DB.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/RadioGroup.h"
#include "platform/vcl/StdCtrls.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace layout {

constexpr int kAlturaCampo = 21;

// Offsets are from the field's left, right edge or top.
struct TGeometria {
    int rotuloDy = 3;
    // Labels without a name of their own (the names stay empty).
    bool rotulosSemNome = false;
    int unidadeDx = 4;
    int unidadeDy = 3;
    // A memo's scroll bars, when the table sets them.
    std::optional<TScrollStyle> rolagemMemo = ssVertical;
    // The look-up button: "..." or the magnifier picture.
    bool botaoLupa = false;
    int botaoDx = 2;
    int botaoDy = 0;
    int botaoLargura = 22;
    int botaoAltura = kAlturaCampo;
    const char* botaoDica = nullptr;
    // The description, from the button's right edge.
    int descricaoDx = 6;
    int descricaoDy = 3;
    int descricaoAltura = 15;
    std::optional<TColor> descricaoCor = std::nullopt;
};

template <class Form, class T> using Membro = T* Form::*;

// A data control, its label and its unit. A check box or radio group shows
// the label as its own caption; a row without a label has none.
template <class Form> struct TCampo {
    std::variant<Membro<Form, TDBEdit>, Membro<Form, TDBCheckBox>, Membro<Form, TDBMemo>, Membro<Form, TDBRadioGroup>,
                 Membro<Form, TDBLookupComboBox>>
        controle;
    const char* nome;
    const char* campo;
    int rotuloX;
    const char* rotulo;
    int x, y, largura;
    const char* unidade = nullptr;
    int altura = kAlturaCampo;
    Membro<Form, TLabel> rotuloMembro = nullptr;
    const char* rotuloNome = nullptr;
    Membro<Form, TLabel> unidadeMembro = nullptr;
    const char* unidadeNome = nullptr;
};

// A code field: its label, the edit, the look-up button and what shows the
// description (a data text, a read-only edit, or a label whose caption the
// form writes, descricaoCampo being its first caption). Uso is what the
// form itself states of the code (its look-up, its check).
template <class Form, class Uso = std::monostate> struct TCodigo {
    Membro<Form, TDBEdit> edit;
    const char* nome;
    const char* campo;
    int rotuloX;
    const char* rotulo;
    int x, y, largura;
    Membro<Form, TSpeedButton> botao;
    const char* botaoNome;
    std::variant<Membro<Form, TDBText>, Membro<Form, TDBEdit>, Membro<Form, TLabel>> descricao;
    const char* descricaoNome;
    const char* descricaoCampo;
    int descricaoLargura;
    Uso uso{};
    Membro<Form, TLabel> rotuloMembro = nullptr;
    const char* rotuloNome = nullptr;
};

namespace detail {

TLabel* Rotulo(TCustomForm& form, TWinControl* pai, const std::string& nome, const std::string& texto, int x, int y);
void Liga(TDBFieldControl& controle, TDataSource* fonte, const std::string& campo);
void ComoMemo(TDBMemo& memo, const TGeometria& geometria);
void ComoCaixa(TDBCheckBox& caixa, const std::string& texto);
TSpeedButton* Botao(TCustomForm& form, TWinControl* pai, const std::string& nome, int x, int y,
                    const TGeometria& geometria);
void ComoDescricao(TDBText& texto, const TGeometria& geometria);
void ComoDescricao(TDBEdit& edit);

}  // namespace detail

// The field of every row with a label takes the label as its DisplayLabel,
// so a value refused names the field as the user sees it.
template <class Form> void NomeiaPelosRotulos(TDataSet& linha, std::span<const TCampo<Form>> campos) {
    for (const TCampo<Form>& campo : campos)
        if (TField* field = campo.rotulo && campo.campo ? linha.FindField(campo.campo) : nullptr)
            field->SetDisplayLabel(campo.rotulo);
}

template <class Form, class Uso = std::monostate> class TConstrutor {
public:
    using Codigo = TCodigo<Form, Uso>;
    // Called once a code's edit and button exist, to wire them.
    using LigaCodigo = std::function<void(const Codigo&, TDBEdit*, TSpeedButton*)>;

    TConstrutor(Form& form, TDataSource* fonte, TGeometria geometria = {})
        : form_(form), fonte_(fonte), geometria_(geometria) {}

    template <class T> T* Cria(TWinControl* pai, const std::string& nome, int x, int y, int largura, int altura) {
        return MakeControl<T>(form_, pai, nome, x, y, largura, altura);
    }

    TLabel* Rotulo(TWinControl* pai, const std::string& nome, const std::string& texto, int x, int y) {
        return detail::Rotulo(form_, pai, geometria_.rotulosSemNome ? std::string() : nome, texto, x, y);
    }

    template <class T> T* Liga(T* controle, const std::string& campo) {
        detail::Liga(*controle, fonte_, campo);
        return controle;
    }

    void Campos(TWinControl* pai, std::span<const TCampo<Form>> campos) {
        for (const TCampo<Form>& campo : campos) {
            std::visit([&](auto membro) { Campo(pai, campo, membro); }, campo.controle);
            if (!campo.unidade) continue;
            const std::string nome =
                campo.unidadeNome ? campo.unidadeNome : std::string("Lbl_") + campo.nome + "_Unidade";
            TLabel* unidade = Rotulo(pai, nome, campo.unidade, campo.x + campo.largura + geometria_.unidadeDx,
                                     campo.y + geometria_.unidadeDy);
            if (campo.unidadeMembro) form_.*campo.unidadeMembro = unidade;
        }
    }

    void Codigos(TWinControl* pai, std::span<const Codigo> codigos, const LigaCodigo& liga = nullptr) {
        for (const Codigo& codigo : codigos) {
            RotuloDe(pai, codigo);
            TDBEdit* edit =
                Liga(Cria<TDBEdit>(pai, codigo.nome, codigo.x, codigo.y, codigo.largura, kAlturaCampo), codigo.campo);
            form_.*codigo.edit = edit;
            const int botaoX = codigo.x + codigo.largura + geometria_.botaoDx;
            TSpeedButton* botao =
                detail::Botao(form_, pai, codigo.botaoNome, botaoX, codigo.y + geometria_.botaoDy, geometria_);
            form_.*codigo.botao = botao;
            const int descricaoX = botaoX + geometria_.botaoLargura + geometria_.descricaoDx;
            std::visit([&](auto membro) { Descreve(pai, codigo, membro, descricaoX); }, codigo.descricao);
            if (liga) liga(codigo, edit, botao);
        }
    }

private:
    template <class Row> void RotuloDe(TWinControl* pai, const Row& linha) {
        if (!linha.rotulo) return;
        TLabel* rotulo = Rotulo(pai, linha.rotuloNome ? linha.rotuloNome : std::string("Lbl_") + linha.nome,
                                linha.rotulo, linha.rotuloX, linha.y + geometria_.rotuloDy);
        if (linha.rotuloMembro) form_.*linha.rotuloMembro = rotulo;
    }

    template <class T> T* Controle(TWinControl* pai, const TCampo<Form>& campo, int altura) {
        return Liga(Cria<T>(pai, campo.nome, campo.x, campo.y, campo.largura, altura), campo.campo);
    }

    void Campo(TWinControl* pai, const TCampo<Form>& campo, Membro<Form, TDBEdit> membro) {
        RotuloDe(pai, campo);
        form_.*membro = Controle<TDBEdit>(pai, campo, campo.altura);
    }
    void Campo(TWinControl* pai, const TCampo<Form>& campo, Membro<Form, TDBMemo> membro) {
        RotuloDe(pai, campo);
        auto* memo = Controle<TDBMemo>(pai, campo, campo.altura);
        detail::ComoMemo(*memo, geometria_);
        form_.*membro = memo;
    }
    void Campo(TWinControl* pai, const TCampo<Form>& campo, Membro<Form, TDBLookupComboBox> membro) {
        RotuloDe(pai, campo);
        form_.*membro = Controle<TDBLookupComboBox>(pai, campo, campo.altura);
    }
    void Campo(TWinControl* pai, const TCampo<Form>& campo, Membro<Form, TDBCheckBox> membro) {
        auto* caixa = Controle<TDBCheckBox>(pai, campo, 17);
        detail::ComoCaixa(*caixa, campo.rotulo);
        form_.*membro = caixa;
    }
    void Campo(TWinControl* pai, const TCampo<Form>& campo, Membro<Form, TDBRadioGroup> membro) {
        auto* grupo = Controle<TDBRadioGroup>(pai, campo, campo.altura);
        grupo->SetCaption(campo.rotulo);
        form_.*membro = grupo;
    }

    void Descreve(TWinControl* pai, const Codigo& codigo, Membro<Form, TDBText> membro, int x) {
        auto* texto = Liga(Cria<TDBText>(pai, codigo.descricaoNome, x, codigo.y + geometria_.descricaoDy,
                                         codigo.descricaoLargura, geometria_.descricaoAltura),
                           codigo.descricaoCampo);
        detail::ComoDescricao(*texto, geometria_);
        form_.*membro = texto;
    }
    void Descreve(TWinControl* pai, const Codigo& codigo, Membro<Form, TDBEdit> membro, int x) {
        auto* edit = Liga(Cria<TDBEdit>(pai, codigo.descricaoNome, x, codigo.y, codigo.descricaoLargura, kAlturaCampo),
                          codigo.descricaoCampo);
        detail::ComoDescricao(*edit);
        form_.*membro = edit;
    }
    void Descreve(TWinControl* pai, const Codigo& codigo, Membro<Form, TLabel> membro, int x) {
        form_.*membro = Rotulo(pai, codigo.descricaoNome, codigo.descricaoCampo, x, codigo.y + geometria_.descricaoDy);
    }

    Form& form_;
    TDataSource* fonte_;
    TGeometria geometria_;
};

}  // namespace layout

// The ERP host: logs on to the demo ERP database (created and seeded on
// first use), writes the session rows the library reads, hands its
// connection to the library's data module and prints what the library's
// session routines read through it.

#include "erp/db/ErpDb.h"
#include "plugin/LibraryFormat.h"
#include "plugin/U_DataModule_Library.h"
#include "plugin/U_TULVA.h"

#include <QSettings>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

struct HostSettings {
    dbengine::ConnectionParams logon;
    dbengine::ConnectionParams session;
};

HostSettings LoadHostSettings(const std::string& path) {
    QSettings ini(QString::fromStdString(path), QSettings::IniFormat);
    auto text = [&](const char* key) { return ini.value(key).toString().toStdString(); };
    HostSettings settings;
    settings.logon = {{"SERVER NAME", text("connection/server_name")},
                      {"USER NAME", text("connection/user_name")},
                      {"PASSWORD", text("connection/password")}};
    // The session table is readable by every session: the password stays out of it.
    settings.session = {{"SERVER NAME", text("connection/server_name")},
                        {"USER NAME", text("connection/user_name")},
                        {"LANGUAGE", text("connection/language")},
                        {"DEFAULT COMPANY", text("connection/default_company")}};
    return settings;
}

std::string EnvironmentOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

void PrintSessionReport() {
    const TFormatSettings& fs = LibraryFormatSettings();
    const double empresa = EmpresaAtual().AsFloat();
    std::cout << "Parâmetros da sessão:\n" << ParametrosSessaoBDE()
              << "Usuário do banco: " << UsuarioBanco() << '\n'
              << "Administrador: " << (UsuarioPossuiRole("TULVA_ADMIN") ? "sim" : "não") << '\n'
              << "Empresa atual: " << FormatFloat("0", empresa, fs) << " - " << NomeEmpresa(empresa) << '\n'
              << "Ramo de atividade: " << RamoAtividadeEmpresa(empresa) << '\n'
              << "Data do servidor: " << DateTimeToStr(DataServidor(), fs) << '\n'
              << "Plano de contas unificado: " << BuscaConfiguracao("PLANO_CONTAS_UNIFICADO").AsString(fs)
              << '\n'
              << "CST 061 monofásica: " << (VerificaTributacaoMonofasica("061") ? "sim" : "não") << '\n';
}

}  // namespace

int main() {
    try {
        const HostSettings host = LoadHostSettings(EnvironmentOr("ERP_HOST_SETTINGS", ERP_HOST_SETTINGS));
        erpdb::RegisterOracleDriver(erpdb::LoadSettingsFromEnvironment(ERPDB_DEMO_SETTINGS));

        dbengine::EngineSession& engine = dbengine::EngineSession::Default();
        dbengine::hDBIDb handle = engine.OpenDatabase("ORACLE", host.logon);
        erpdb::WriteSessionParameters(*handle, host.session);
        handle->Prepare("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(1); END;")->Execute();

        DataModule_Library = new TDataModule_Library(nullptr);
        DataModule_Library->Database1->SetHandle(handle);
        PrintSessionReport();
        delete std::exchange(DataModule_Library, nullptr);
        engine.CloseDatabase(handle);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "erp-host: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

#pragma once

// The library's one data module: the connection "Data_Base" that every
// query of the library reaches, the translation dispatcher of its forms and
// the grid suite's localizer and styles. The image lists of vehicles and
// tyres are left out: nothing in the library reads them.

#include "platform/db/DBTables.h"
#include "platform/dx/cxLocalizer.h"
#include "platform/dx/cxStyles.h"
#include "platform/lang/siLang.h"
#include "platform/vcl/Forms.h"

class TDataModule_Library : public TDataModule {
public:
    explicit TDataModule_Library(TComponent* AOwner);
    ~TDataModule_Library() override;

    TsiLangDispatcher* siLangDispatcher_Main;
    TDatabase* Database1;
    TcxLocalizer* cxLocalizer;
    TcxStyleRepository* Main_StyleRepository;

    // Loads "traducaodevexpress.ini" from the host program's folder, when
    // there is one, into the localizer.
    void DataModuleCreate(TObject* Sender);
    void Database1AfterConnect(TObject* Sender);
    // Makes the company the current company of the database session.
    void SetEmpresa(double codigo_empresa);

private:
    void CreateStyles();
};

extern TDataModule_Library* DataModule_Library;

// The connection parameters the data module stores for a connection of its
// own, with the installation's alias, user and password from the settings.
void StoreConnectionParams(TStrings& params);

// The folder of the running program's executable file.
std::string HostProgramFolder();

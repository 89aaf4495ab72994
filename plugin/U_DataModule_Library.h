#pragma once

// The library's one data module: the connection "Data_Base" that every
// query of the library reaches.

#include "platform/db/DBTables.h"
#include "platform/vcl/Forms.h"

class TDataModule_Library : public TDataModule {
public:
    explicit TDataModule_Library(TComponent* AOwner);
    ~TDataModule_Library() override;

    TDatabase* Database1;

    void Database1AfterConnect(TObject* Sender);
    // Makes the company the current company of the database session.
    void SetEmpresa(double codigo_empresa);
};

extern TDataModule_Library* DataModule_Library;

// The connection parameters the data module stores for a connection of its
// own, with the installation's alias, user and password from the settings.
void StoreConnectionParams(TStrings& params);

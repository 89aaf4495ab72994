// Reading the user's rights (no insert, no update, no delete) from the
// session's package, which keeps them per user for every program.

#include "framework/DireitosDoUsuario.h"

#include "library/LibraryQuery.h"

TDireitosDoUsuario LeDireitosDoUsuario(TComponent* owner) {
    const std::unique_ptr<TQuery> direitos =
        QueryOn("Data_Base",
                {"SELECT NVL(tulva.pkg_tulva.get_NO_INSERT,0) NO_INSERT, NVL(tulva.pkg_tulva.get_NO_UPDATE,0) "
                 "NO_UPDATE, NVL(tulva.pkg_tulva.get_NO_DELETE,0) NO_DELETE from DUAL"},
                owner);
    direitos->Open();
    // With no row every flag would read as 0, which grants everything.
    if (direitos->Eof())
        throw Exception(
            "Os direitos do usuário não puderam ser lidos: a consulta de direitos não retornou nenhuma linha.");
    return {direitos->FieldByName("NO_INSERT")->AsFloat() == 1, direitos->FieldByName("NO_UPDATE")->AsFloat() == 1,
            direitos->FieldByName("NO_DELETE")->AsFloat() == 1};
}

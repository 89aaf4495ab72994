#pragma once

// The namespaces that the NF-e, CT-e and MDF-e services add to those of the
// cargo service, and the framework's message-stream namespace.

#include "services/cargo/CargoNamespaces.h"

DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_Escrituracao,
                        "Dominio.ObjetosDeValor.Embarcador.Escrituracao")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_MDFe, "Dominio.ObjetosDeValor.MDFe")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_WebService_MDFe, "Dominio.ObjetosDeValor.WebService.MDFe")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_WebService_NFe, "Dominio.ObjetosDeValor.WebService.NFe")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_WebService_Ocorrencia, "Dominio.ObjetosDeValor.WebService.Ocorrencia")

// SerializationRoot + "/Message"; the name is not used.
std::string MessageURI(std::string_view name);

// The namespace of StreamBody, the framework's message stream.
inline constexpr TXSNamespace MessageNamespace{"Message", &MessageURI};

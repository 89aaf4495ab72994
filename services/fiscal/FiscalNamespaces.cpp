// The framework's message-stream namespace.

#include "services/fiscal/FiscalNamespaces.h"

std::string MessageURI(std::string_view) { return ServiceNamespaceRoots().SerializationRoot + "/Message"; }

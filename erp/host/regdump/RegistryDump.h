#pragma once

// The contents of the SOAP runtime's registries and of the published data
// maps as one JSON document, every entry in registration order.

#include <ostream>

void WriteRegistryDump(std::ostream& out);

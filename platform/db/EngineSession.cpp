// The process's engine sessions and its registry of drivers and live
// handles: a session opens a database through the driver named, and a handle
// is known to be live while its session holds it.

#include "platform/db/EngineImpl.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace dbengine {

namespace {

// Drivers and live handles of the process.
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Driver>> drivers;
    std::map<const Connection*, EngineSession*> handles;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

std::string ParamValue(const ConnectionParams& params, const std::string& name) {
    std::string key = CanonicalName(name);
    for (const auto& [n, v] : params)
        if (CanonicalName(n) == key) return v;
    return std::string();
}

struct EngineSession::Impl {
    std::string name;
    std::vector<std::unique_ptr<Connection>> databases;
};

EngineSession::EngineSession(std::string name) : impl_(std::make_unique<Impl>()) {
    TheRegistry();  // constructed first, so that it outlives the default session
    impl_->name = std::move(name);
}

EngineSession::~EngineSession() {
    while (!impl_->databases.empty()) CloseDatabase(impl_->databases.back().get());
}

EngineSession& EngineSession::Default() {
    static EngineSession session("Default");
    return session;
}

std::unique_ptr<EngineSession> EngineSession::Create(const std::string& name) {
    return std::unique_ptr<EngineSession>(new EngineSession(name));
}

const std::string& EngineSession::Name() const { return impl_->name; }

hDBIDb EngineSession::OpenDatabase(const std::string& driverName, const ConnectionParams& params) {
    std::shared_ptr<Driver> driver;
    {
        Registry& r = TheRegistry();
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.drivers.find(CanonicalName(driverName));
        if (it == r.drivers.end()) throw EDBEngineError("Unknown database driver: " + driverName);
        driver = it->second;
    }
    auto connection = std::make_unique<Connection>(*this);
    connection->impl().fileLayer = ParamValue(params, kFileLayerParam);
    driver->Open(*connection, params);
    connection->impl().CheckOpen();
    hDBIDb handle = connection.get();
    {
        Registry& r = TheRegistry();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.handles[handle] = this;
    }
    impl_->databases.push_back(std::move(connection));
    return handle;
}

void EngineSession::CloseDatabase(hDBIDb handle) {
    auto it = std::find_if(impl_->databases.begin(), impl_->databases.end(),
                           [&](const std::unique_ptr<Connection>& c) { return c.get() == handle; });
    if (it == impl_->databases.end()) throw EDBEngineError(kInvalidHandle);
    {
        Registry& r = TheRegistry();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.handles.erase(handle);
    }
    impl_->databases.erase(it);
}

void RegisterDriver(const std::string& name, std::shared_ptr<Driver> driver) {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.drivers[CanonicalName(name)] = std::move(driver);
}

EngineSession& SessionOfHandle(hDBIDb handle) {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.handles.find(handle);
    if (it == r.handles.end()) throw EDBEngineError(kInvalidHandle);
    return *it->second;
}

}  // namespace dbengine

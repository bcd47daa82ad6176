/*
 * Checks when a provider collection gives its providers their services and when it passes
 * container updates on to them. Two numbered providers and a probe service write to one shared
 * journal, so a single list of strings shows the order across all three. The fixture registers
 * everything in its constructor, and Boot then runs the service inits, the resolving and the first
 * update. The journal has to be set before any of that, because the recorders write through it
 * without a null check.
 */
#include "Framework/Vantor/DataProviders/VTDataProviderCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Services/ModelContainerService/ModelContainerService.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "engine/storage/MemoryPreferences.h"
#include "support/GlobalContextFixture.h"

namespace parlor::dataprovidercollectiontest {

// Points at the log of the running test. Whoever sets it puts it back to null before that log goes
// out of scope.
std::vector<std::string>* journal = nullptr;

// The number makes each instantiation a type of its own, so the context can look up provider 1 and
// provider 2 separately.
template <int N>
class NumberedProvider final : public VTDataProvider {
public:
    void ResolveServices(ContextBase& context) override {
        VTDataProvider::ResolveServices(context);
        journal->push_back("resolve " + std::to_string(N));
    }
    void UpdateContainers() override { journal->push_back("update " + std::to_string(N)); }
    bool HasServices() const {
        return _configService && _jsonConfigService && _dateService && _crashlyticsService && _modelContainerService;
    }
};

// A service whose Init looks for a provider, as a service may.
class ProbeService final : public VTService<> {
public:
    void Init(ContextBase& context) override {
        // Succeeds only if the providers are already registered while services are still
        // initialising, although their own services are resolved later.
        foundProvider = context.TryGetService<NumberedProvider<2>>() != nullptr;
        journal->push_back("init service");
    }
    void Activate() override {}
    bool foundProvider = false;
};

class VTDataProviderCollectionTest : public test::FrameworkServicesTest {
protected:
    VTDataProviderCollectionTest() {
        journal = &log;
        AddService<PrefsStorageService>(std::make_shared<engine::MemoryPreferences>());
        AddService<ConfigService>();
        AddService<JsonConfigService>();
        AddService<ModelContainerService>();
        probe = &AddService<ProbeService>();
        // The order of the template arguments is the order the tests expect for both resolving and
        // updating.
        Context().SetDataProviderCollection(VTDataProviderCollection::Create<NumberedProvider<1>, NumberedProvider<2>>());
    }
    ~VTDataProviderCollectionTest() override { journal = nullptr; }

    std::vector<std::string> log;
    ProbeService* probe = nullptr;
};

TEST_F(VTDataProviderCollectionTest, ProvidersAreRegisteredBeforeAnyInitAndResolveAfterEveryInitInOrder) {
    Boot();

    EXPECT_TRUE(probe->foundProvider);
    EXPECT_EQ(log, (std::vector<std::string>{"init service", "resolve 1", "resolve 2", "update 1", "update 2"}));
    EXPECT_TRUE(Service<NumberedProvider<1>>().HasServices());
    EXPECT_EQ(&Service<VTDataProviderCollection>(), Context().DataProviders());
}

TEST_F(VTDataProviderCollectionTest, ContainerChangesReachTheProvidersInOrder) {
    Boot();
    // Drops the entries written during boot, so that only the container change shows.
    log.clear();

    Service<ModelContainerService>().SetContainer(std::make_shared<GameMetaModelContainer>());
    EXPECT_EQ(log, (std::vector<std::string>{"update 1", "update 2"}));
}

TEST(VTDataProviderCollectionStandaloneTest, UpdatesWaitUntilTheProvidersHaveTheirServices) {
    std::vector<std::string> standalone;
    journal = &standalone;
    auto collection = VTDataProviderCollection::Create<NumberedProvider<1>>();
    // No services have been resolved yet, so the collection must hold this call back and "update
    // 1" must not appear.
    collection->UpdateContainers();
    EXPECT_TRUE(standalone.empty());
    journal = nullptr;
}

}  // namespace parlor::dataprovidercollectiontest

#include "Utilities/TypeName.h"

#include <gtest/gtest.h>

#include <vector>

namespace parlor::typenametest {
class DateService {};
template <class T>
class Box {};
}  // namespace parlor::typenametest

namespace parlor {
namespace {

TEST(TypeName, PrintsClassNamesWithoutOrWithTheirNamespaces) {
    EXPECT_EQ(TypeName<typenametest::DateService>(), "DateService");
    EXPECT_EQ(FullTypeName<typenametest::DateService>(), "parlor.typenametest.DateService");
    // Namespaces inside template arguments stay; only the outer name is stripped.
    EXPECT_EQ(TypeName<typenametest::Box<typenametest::DateService>>(), "Box<parlor::typenametest::DateService>");
    EXPECT_EQ(TypeName<int>(), "int");
    EXPECT_EQ(TypeName(std::type_index(typeid(typenametest::DateService))), "DateService");
}

}  // namespace
}  // namespace parlor

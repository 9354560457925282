// Runs only the value-parameterised tests, the typed-screen tables among them:
// the other tests of the same files type through the native plug-in and are
// the native test program's business.
#include <gtest/gtest.h>

#include <set>
#include <string>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
    std::set<std::string> suites;
    for (int s = 0; s < tests.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *tests.GetTestSuite(s);
        if (suite.total_test_count() > 0 && suite.GetTestInfo(0)->value_param() != nullptr)
            suites.insert(suite.name());
    }
    std::string filter;
    for (const std::string& suite : suites) filter += (filter.empty() ? "" : ":") + suite + ".*";
    GTEST_FLAG_SET(filter, filter);
    return RUN_ALL_TESTS();
}

/*
 * Checks ProcessActif against an in-memory process service whose set of running ids the test edits
 * between calls.
 */
#include <gtest/gtest.h>

#include <set>

#include "companion/Processus.h"

namespace {

class ProcessusFactice : public platform::Process {
public:
    std::set<int64_t> enCours;
    platform::Result<int64_t> Start(const std::vector<std::string>&, const std::string&) override
    {
        return int64_t(1);
    }
    bool IsRunning(int64_t tache) override { return enCours.count(tache) > 0; }
    platform::Status OpenWithDesktop(const std::string&) override { return {}; }
};

TEST(ProcessActif, SuitLeServiceEtZeroPourLaTacheZero)
{
    ProcessusFactice p;
    // Id 0 counts as running here, so the zero expected for it below must come from ProcessActif
    // itself, not from the service.
    p.enCours = {0, 7};
    EXPECT_NE(companion::ProcessActif(p, 7), 0);
    EXPECT_EQ(companion::ProcessActif(p, 8), 0);
    EXPECT_EQ(companion::ProcessActif(p, 0), 0);
    p.enCours.clear();
    EXPECT_EQ(companion::ProcessActif(p, 7), 0);
}

} // namespace

#include <gtest/gtest.h>

#include "companion/Processus.h"
#include "platform/testing/RecordingProcess.h"

namespace {

TEST(ProcessActif, SuitLeServiceEtZeroPourLaTacheZero)
{
    platform::testing::RecordingProcess p;
    int64_t tache = p.Start({"/bin/programme"}).value();
    EXPECT_NE(companion::ProcessActif(p, int32_t(tache)), 0);
    EXPECT_EQ(companion::ProcessActif(p, 0), 0);
    p.SetRunning(tache, false);
    EXPECT_EQ(companion::ProcessActif(p, int32_t(tache)), 0);
}

TEST(ProcessActif, ZeroPourUneTacheInconnueOuUnDemarrageRate)
{
    platform::testing::RecordingProcess p;
    EXPECT_EQ(companion::ProcessActif(p, 42), 0);
    p.FailNextStart({"introuvable", 53});
    EXPECT_FALSE(p.Start({"/bin/absent"}).ok());
    EXPECT_EQ(companion::ProcessActif(p, 0), 0);
}

} // namespace

#include "services/addresses.h"

#include <gtest/gtest.h>

TEST(FeedbackMailLink, EscapesTheSubject) {
  EXPECT_EQ("mailto:support@quillorb.example?subject=Marlenta%203.2%20Feedback",
            FeedbackMailLink("Marlenta 3.2"));
}

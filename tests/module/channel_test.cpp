/*
 * Checks product prices when no store products are loaded, and the escaping of text for URLs and
 * patterns.
 */
#include "module/channel/utils.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace moru {
namespace {

TEST(Channel, PricesComeFromTheProductTable)
{
    const test::LogCapture log;
    EXPECT_FALSE(gProtuctTool::isStoreProducts());
    EXPECT_EQ(gProtuctTool::getShowPrice("com.kq.vq.Public241"), 648);
    EXPECT_EQ(gProtuctTool::getShowPrice("com.kq.vq.Public91"), 6);
    EXPECT_EQ(gProtuctTool::getShowPrice("com.kq.vq.biaoqing"), std::nullopt);
    EXPECT_TRUE(log.contains("productId：com.kq.vq.biaoqing"));
}

TEST(Channel, EscapedTextComesBackUnchanged)
{
    // A space becomes +, so a real + has to be escaped; 露 is three bytes in UTF-8.
    EXPECT_EQ(utils::urlEncode("a b+c_.-露"), "a+b%2Bc%5F.-%E9%9C%B2");
    EXPECT_EQ(utils::urlDecode("a+b%2bc%5F.-%E9%9C%B2"), "a b+c_.-露");
    // Escapes without two hex digits stay as they are.
    EXPECT_EQ(utils::urlDecode("%G1 %4x %4"), "%G1 %4x %4");
    EXPECT_EQ(utils::transPatternChar("1.5%[a]"), "1%.5%%%[a%]");
}

} // namespace
} // namespace moru

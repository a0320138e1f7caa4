/*
 * Selects which balance GameDocument::ChangeGoods changes; None leaves both alone.
 */
#pragma once

enum class EGoodsType : int { None = 0, Gold = 1, Diamond = 2 };

#pragma once
// The shop's words in the player's language, given to the shop (shop/shop_lettering.h) at
// start-up. The shop captions of the in-game translations ("Health Level", "Combo Level", "Would
// You Like to Buy?") and the menus' "Back" come from those tables; the words only the shop has
// are a table of the same two columns here.
namespace sk {

void InstallShopWords();

}  // namespace sk

/*
 * Supplies the table that ties each label of the coin-reward screen to its Turkish and English
 * text, in the form the shared translation base works with.
 */
#include "menus/earn_coins.h"

namespace sk {

std::span<const TranslationRow<EarnCoins>> EarnCoins::Rows() {
  // Static because the returned span only points at the rows, which must outlive the call.
  static const TranslationRow<EarnCoins> kRows[] = {
      {"currentcoins", &EarnCoins::currentcoins, "MEVCUT ALTIN", "CURRENT COINS"},
      {"earncoins", &EarnCoins::earncoins, "500 ALTIN KAZAN", "EARN 500 COINS"},
      {"earncoinsbutton", &EarnCoins::earncoinsbutton, "ALTIN KAZAN", "EARN COINS"},
      {"notearned", &EarnCoins::notearned, "ALTIN KAZANAMADINIZ!", "NOT EARNED COINS"},
      {"earned", &EarnCoins::earned, "500 ALTIN KAZANDINIZ!", "EARNED 500 COINS !"},
      {"touchtocontinue", &EarnCoins::touchtocontinue, "Geçmek İçin Dokunun.", "Touch to Continue."},
      {"touchtocontinuee", &EarnCoins::touchtocontinuee, "Geçmek İçin Dokunun.", "Touch to Continue."},
      {"backe", &EarnCoins::backe, "Geri", "Back"},
  };
  return kRows;
}

}  // namespace sk

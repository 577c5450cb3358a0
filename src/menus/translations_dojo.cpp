/*
 * Holds the dojo messages in both languages; the 500 coins in the reward message are plain text,
 * so a different amount must be typed into both columns.
 */
#include "menus/translations_dojo.h"

namespace sk {

std::span<const TranslationRow<TranslationsDojo>> TranslationsDojo::Rows() {
  static const TranslationRow<TranslationsDojo> kRows[] = {
      {"start", &TranslationsDojo::start, "Başlıyor!", "Dojo Starting!"},
      {"clear", &TranslationsDojo::clear, "Ortalık Temiz!", "Clear Enemies!"},
      {"end", &TranslationsDojo::end, "Bitti !", "The End Dojo"},
      {"rewarded", &TranslationsDojo::rewarded, "500 Altın Kazandınız !", "Rewarded 500 COINS !"},
  };
  return kRows;
}

}  // namespace sk

/*
 * Holds the sayings shown on the comic and loading screens, each split into two labels: the saying
 * and the line that names its origin. The base class registers both as separate scene fields and
 * writes both on each update, so a saying and its origin change language together. Nothing here
 * chooses which saying is shown; the table just fills whichever labels the scene has linked.
 */
#include "menus/translations_comics.h"

namespace sk {

// The origin's label follows from the saying's, in two patterns. Up to nine the last character is
// doubled: proverb has proverbb, proverb3 has proverb33. From ten on a 1 goes before the number:
// proverb10 has proverb110 and proverb12 has proverb112. Scene data uses these strings, so
// renaming one here breaks its link there.
std::span<const TranslationRow<TranslationsComics>> TranslationsComics::Rows() {
  // The columns of a row are not translations of each other, so the origin must be set per
  // language as well: proverb12 to proverb14 are credited as Turkish in the first column and
  // Japanese in the second. When a saying is replaced, check its origin row in the same column.
  // Some English texts use a curly apostrophe (There’s, Don’t), which a search with a straight one
  // will not find.
  static const TranslationRow<TranslationsComics> kRows[] = {
      {"proverb", &TranslationsComics::proverb, "Zafer Pek Bir Şey Öğretmez, Yenilgi Çok Şey Öğretir...", "The Separation Between Clouds And Mud..."},
      {"proverbb", &TranslationsComics::proverbb, "- Japon Atasözü", "- Japanese Proverb"},
      {"proverb2", &TranslationsComics::proverb2, "Pişmanlık Duymayanı Bağışlamak Suya Resim Yapmakla Birdir....", "If You Take Action, It Will Become..."},
      {"proverb22", &TranslationsComics::proverb22, "- Japon Atasözü", "- Japanese Proverb"},
      {"proverb3", &TranslationsComics::proverb3, "Eğer Para Hizmetkârın Değilse, Efendin Olur...", "A Bolt (Little Thunder) Out Of The Blue (Sky)..."},
      {"proverb33", &TranslationsComics::proverb33, "- Japon Atasözü", "- Japanese Proverb"},
      {"proverb4", &TranslationsComics::proverb4, "Dürüstlük En İyi Siyasettir...", "Honesty is the Best Politics..."},
      {"proverb44", &TranslationsComics::proverb44, "- Japon Atasözü", "- Japanese Proverb"},
      {"proverb5", &TranslationsComics::proverb5, "En İyi Kılıç, Kınında Tutulan Kılıçtır...", "The Best Sword, Unused Sword..."},
      {"proverb55", &TranslationsComics::proverb55, "- Japon Atasözü", "- Japanese Proverb"},
      {"proverb6", &TranslationsComics::proverb6, "Öğretmek Öğrenmektir...", "Even When You're Very Busy, There’s Occasionally Time To Take a Rest.."},
      {"proverb66", &TranslationsComics::proverb66, "- Japon Atasözü", "- Japanese Proverb"},
      {"proverb7", &TranslationsComics::proverb7, "Kızgın Adam Hayatta Girdiği Tüm Savaşlardan Yenik Ayrılır...", "We Should Not Forget Our Beginner’s Spirit..."},
      {"proverb77", &TranslationsComics::proverb77, "- Japon Atasözü", "- Japanese Proverb"},
      {"proverb8", &TranslationsComics::proverb8, "Taş Makası Kırar, Makas Kâğıdı Keser, Kâğıt Taşı Sarar...", "Hiding Your Head but Not Your Butt..."},
      {"proverb88", &TranslationsComics::proverb88, "- Japon Atasözü", "- Japanese Proverb"},
      {"proverb9", &TranslationsComics::proverb9, "Kitaplar Ruhun Gıdasıdır...", "Books are Spiritual Food..."},
      {"proverb99", &TranslationsComics::proverb99, "- Japon Atasözü", "- Japanese Proverb"},
      {"proverb10", &TranslationsComics::proverb10, "Savaşı Bilmeyen, Barışı da Bilmez...", "Our Strong Points Are Our Weak Points..."},
      {"proverb110", &TranslationsComics::proverb110, "- Japon Atasözü", "- Japanese Proverb"},
      {"proverb11", &TranslationsComics::proverb11, "Sis Yelpaze ile Dağıtılmaz...", "Don’t Straighten Your Crown Under The Plum Tree..."},
      {"proverb111", &TranslationsComics::proverb111, "- Japon Atasözü", "- Japanese Proverb"},
      {"proverb12", &TranslationsComics::proverb12, "Gel Denilen Yere Gitmeye Ar Eyleme, Gelme Denilen Yere Gidip Yerini Dar Eyleme...", "Rather Than Chase The Cat, Take Away The Plate..."},
      {"proverb112", &TranslationsComics::proverb112, "- Türk Atasözü", "- Japanese Proverb"},
      {"proverb13", &TranslationsComics::proverb13, "Baba Oğluna Bir Bağ Bağışlamış, Oğul Babaya Bir Salkım Üzüm Vermemiş...", "The Frog In The Well Knows Not Of The Great Ocean..."},
      {"proverb113", &TranslationsComics::proverb113, "- Türk Atasözü", "- Japanese Proverb"},
      {"proverb14", &TranslationsComics::proverb14, "Bana Benden Olur, Her Ne Olursa, Başım Rahat Bulur, Dilim Durursa...", "Many Skills Is No Skill..."},
      {"proverb114", &TranslationsComics::proverb114, "- Türk Atasözü", "- Japanese Proverb"},
      {"proverb15", &TranslationsComics::proverb15, "Pirincin İçindeki Siyah Taşlardan Korkma Beyaz Olanlardan Kork...", "The Prime Of Your Life Does Not Come Twice..."},
      {"proverb115", &TranslationsComics::proverb115, "- Japon Atasözü", "- Japanese Proverb"},
      {"start", &TranslationsComics::start, "Başla", "Start"},
  };
  // Fifteen sayings with their origins and the start caption make 31 rows, and so 31 label
  // compares per update.
  return kRows;
}

}  // namespace sk

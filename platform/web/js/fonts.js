// The font of each language (by string-table code) and whether it reads right to left.
// The page ships no font files: it names the Noto family that covers the script first and
// the usual system fonts of each platform after it, so every device finds one it has.
var EscapeFontsLibrary = {
  $EscapeFonts: {
    latin: '"Noto Sans", "Segoe UI", Roboto, "Helvetica Neue", Arial, sans-serif',
    scripts: {
      AR: '"Noto Sans Arabic", "Noto Naskh Arabic", "Geeza Pro", "Segoe UI", Tahoma, sans-serif',
      PN: '"Noto Sans Arabic", "Noto Naskh Arabic", "Geeza Pro", "Segoe UI", Tahoma, sans-serif',
      HE: '"Noto Sans Hebrew", "Arial Hebrew", "Segoe UI", Arial, sans-serif',
      JP: '"Noto Sans CJK JP", "Noto Sans JP", "Hiragino Sans", "Yu Gothic", Meiryo, sans-serif',
      CH: '"Noto Sans CJK SC", "Noto Sans SC", "PingFang SC", "Microsoft YaHei", sans-serif',
      KO: '"Noto Sans CJK KR", "Noto Sans KR", "Apple SD Gothic Neo", "Malgun Gothic", sans-serif',
      HI: '"Noto Sans Devanagari", "Kohinoor Devanagari", "Nirmala UI", Mangal, sans-serif',
      TI: '"Noto Sans Thai", Thonburi, "Leelawadee UI", Tahoma, sans-serif',
    },
    rightToLeft: {AR: true, HE: true, PN: true},
    chosen: {},

    forLanguage: function(code) {
      var known = EscapeFonts.chosen[code];
      if (known) return known;
      known = {family: EscapeFonts.scripts[code] || EscapeFonts.latin, rtl: !!EscapeFonts.rightToLeft[code]};
      EscapeFonts.chosen[code] = known;
      return known;
    },
  },
};

mergeInto(LibraryManager.library, EscapeFontsLibrary);

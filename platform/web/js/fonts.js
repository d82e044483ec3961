// The font of each language (by string-table code), as the game's font table gives them
// (platform/common/fonts.json, handed over at start), and the places where a line of that
// language may break.
var EscapeFontsLibrary = {
  $EscapeFonts: {
    fallback: {family: 'system-ui, sans-serif', rtl: false, locale: 'en', segmenter: null},
    known: {},
    first: null,

    add: function(code, family, rtl, locale) {
      var font = {family: family, rtl: rtl, locale: locale, segmenter: null};
      EscapeFonts.known[code] = font;
      if (!EscapeFonts.first) EscapeFonts.first = font;
    },

    forLanguage: function(code) {
      return EscapeFonts.known[code] || EscapeFonts.first || EscapeFonts.fallback;
    },

    // A paragraph cut where a line may break: the browser's word segmenter for the
    // language where there is one (Thai and CJK have no spaces), else after spaces, else
    // between characters.
    pieces: function(font, paragraph) {
      if (font.segmenter === null) {
        font.segmenter = false;
        try {
          if (typeof Intl !== 'undefined' && Intl.Segmenter) font.segmenter = new Intl.Segmenter(font.locale, {granularity: 'word'});
        } catch (e) {
          font.segmenter = false;  // an unknown locale: the simple rule below
        }
      }
      var pieces = [];
      if (font.segmenter) {
        // A line may break before a word that follows a space or another word (scripts
        // without spaces), never before punctuation or a space.
        var previous = null;
        for (var s of font.segmenter.segment(paragraph)) {
          var breaks = previous && s.isWordLike && (previous.isWordLike || /^\s+$/.test(previous.segment));
          if (!pieces.length || breaks) pieces.push(s.segment);
          else pieces[pieces.length - 1] += s.segment;
          previous = s;
        }
        return pieces;
      }
      if (!/\s/.test(paragraph.trim())) return Array.from(paragraph);
      paragraph.split(/(\s+)/).forEach(function(part, i) {
        if (i % 2 === 1 || (pieces.length && !part)) pieces[pieces.length - 1] += part;  // spaces stay with their word
        else pieces.push(part);
      });
      return pieces;
    },
  },

  js_font_add__deps: ['$EscapeFonts'],
  js_font_add: function(code, family, rtl, locale) {
    EscapeFonts.add(UTF8ToString(code), UTF8ToString(family), rtl !== 0, UTF8ToString(locale));
  },
};

mergeInto(LibraryManager.library, EscapeFontsLibrary);

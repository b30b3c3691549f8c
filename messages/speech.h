// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's texts as a screen reader should hear them. On screen they keep their tatweel
// strokes, their padding blanks and their spaced dots, which set out a line for the eye; a
// speech synthesiser reads the strokes as breaks inside a word and the dots as "dot". So what
// the window gives to screen readers is the same text without them, put right where the eye
// and the ear need different things:
//
// - Numbers. The Arabic decimal separator U+066B, which the window shows in Arabic-Indic and
//   Persian digits, is skipped by espeak-ng (Debian's speech): "٢٫٥" would be heard as two
//   numbers, "two, five". Nor is '.' safe: speech-dispatcher, between Orca and espeak-ng, sets a
//   blank before a decimal point, and espeak-ng's Arabic then says no point at all ("2 .5"). So a
//   decimal separator between two digits (U+066B or '.') is spoken as the word for it,
//   "٢ فاصل ٥", which every digit family, every punctuation setting and the synthesiser read
//   as "اثنان فاصل خمسة"; and a minus sign before a number as the word "ناقص", since espeak-ng
//   says nothing for it. A translation gives the two words of its language: Persian's voice reads
//   "2 ممیز 5", Urdu's "2 اعشاریہ 5". In a box's text, whose offsets must stay those of the screen,
//   only the separator changes, to '.', one character for one (SpokenNumbers).
// - Persian digits. espeak-ng's Urdu voice says nothing for the Extended Arabic-Indic digits
//   U+06F0 to U+06F9 ("۳۰۸"), which its Arabic and Persian voices read as they read "308". So
//   each is spoken as the Western digit of its value, in every language and in a box's text too
//   (one character for one); the screen keeps its digits.
// - Reading order. A line that holds a web or e-mail address with Arabic words after it is
//   written in the order the screen needs: a left-to-right line set against the right edge, the
//   address at its left and the Arabic sentence to the right of it, so that the eye, reading
//   from the right, takes the sentence first. Speech gives that order: the words after the
//   address come first (a mark that leads them, such as ':', stays next to the address), then
//   the address, then the words before it. "www.velmora.example : موقع البرنامج في الأنترنت هو"
//   is heard as "موقع البرنامج في الأنترنت هو : www.velmora.example". A line whose address ends
//   it, or whose Arabic stands only before the address, is in reading order already.
// - A waw with a superscript alef (U+0670), as Urdu writes زکوٰۃ and صلوٰۃ, is said as a long a:
//   speech gets an alef in its place ("زکاۃ"), where it would otherwise say a v.
// - Stray marks. A tanween (U+064B to U+064D) belongs on the last letter of a word; one that
//   stands before a letter inside a word ("النٍصاب") is dropped, since speech would read it as
//   an ending there. A fathatan before a word's last alef ("كتابًا") is where it is written.

#include "calc/translatable.h"

#include <string>
#include <string_view>

namespace zakat {

// The words that numbers are spoken with, in Arabic.
inline constexpr std::u16string_view DecimalPointWord = u"فاصل";
inline constexpr std::u16string_view MinusWord = u"ناقص";

// The same words, marked for translation: a language's voice says its own word for the point and
// the minus ("٢ فاصل ٥" is Arabic; a Persian voice reads that فاصل as a word of its own).
//: What a screen reader says for the decimal point between a number's whole part and its
//: fraction: "٢ فاصل ٥" is heard as "two point five". Your language's word for it, which its
//: speech synthesiser reads before the fraction's digits.
inline constexpr Translatable DecimalPointText = ZAKAT_TRANSLATABLE("Speech", "فاصل");
//: What a screen reader says for the minus sign before a negative number: "ناقص ٢٥٠" is heard as
//: "minus two hundred and fifty". Your language's word for it.
inline constexpr Translatable MinusText = ZAKAT_TRANSLATABLE("Speech", "ناقص");

// The text as it is spoken: every tatweel (U+0640) dropped, and every tanween before a letter
// inside a word; in each line, the dots that stand alone between blanks or at a line's ends
// (" .. ", " .") dropped, runs of blanks made one blank and the blanks at the line's ends
// dropped, and a line written in the screen's order put in reading order; lines left empty
// dropped, the others joined by a line feed (CR LF or LF in the text). A decimal separator
// (U+066B or '.') between two digits becomes DecimalPointWord between blanks, and a minus sign
// that begins a word and stands before a digit becomes MinusWord and a blank. An Extended
// Arabic-Indic digit (U+06F0 to U+06F9) becomes the Western digit of its value. Letters, other
// digits, addresses and every other mark stay as they are.
std::u16string SpeechText(std::u16string_view text);

// The same in the translator's language: the decimal point and the minus are spoken as its words
// for DecimalPointText and MinusText (the Arabic words where the translator is empty).
std::u16string SpeechText(std::u16string_view text, const Translator& translator);

// The text with only its numbers made fit for speech (U+066B between two digits becomes '.', and
// an Extended Arabic-Indic digit the Western digit of its value),
// character for character: of the same length, so that a position in it is the same position in
// the text shown. What a screen reader reads of a box, whose cursor and selection it follows.
std::u16string SpokenNumbers(std::u16string_view text);

} // namespace zakat

/*
 * Turns the text of a music book into `Scores`, one line at a time. `parseScores` splits a line
 * into a keyword and a stream of words, and `parseLine` passes that stream to the `take`
 * functions, which fill the current piece word by word. Order in the book matters: a form or
 * build-up may name only strains and players already read, and `like` copies what the other piece
 * holds by then. A mistake in a line is thrown as `std::runtime_error` with that line attached.
 */
#include "assets/audio/score.h"

#include <sstream>
#include <stdexcept>

namespace audio {
namespace {

const std::map<std::string, std::array<int, 7>> kModes{
    {"major", {0, 2, 4, 5, 7, 9, 11}},    {"minor", {0, 2, 3, 5, 7, 8, 10}},      {"dorian", {0, 2, 3, 5, 7, 9, 10}},
    {"phrygian", {0, 1, 3, 5, 7, 8, 10}}, {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}, {"lydian", {0, 2, 4, 6, 7, 9, 11}},
    {"hijaz", {0, 1, 4, 5, 7, 8, 10}},
};

// Semitones from C, by the nearer way round: G is -5 rather than 7, so the tonics lie between -5
// and 5.
const std::map<std::string, int> kTonics{
    {"C", 0}, {"D", 2}, {"Eb", 3}, {"E", 4}, {"F", 5}, {"G", -5}, {"A", -3}, {"Bb", -2}, {"B", -1},
};

const std::map<std::string, Player::Role> kRoles{
    {"tune", Player::Role::Tune},       {"ornamented", Player::Role::Ornamented}, {"second", Player::Role::Second},
    {"pattern", Player::Role::Pattern}, {"drone", Player::Role::Drone},
};

/// Its signs, holds and rests included, share the bar evenly.
std::vector<Sign> parseBar(std::string_view text)
{
    constexpr std::string_view kSymbols = "123456789cxo-.";
    std::vector<Sign> signs;
    // Marks change the sign before them and take no time of their own: `1#'` is one sign, raised
    // and an octave up. A mark with nothing before it ends in the throw.
    for (const char symbol : text) {
        if (kSymbols.find(symbol) != std::string_view::npos)
            signs.push_back({.symbol = symbol});
        else if (!signs.empty() && symbol == '#')
            signs.back().isRaised = true;
        else if (!signs.empty() && (symbol == '\'' || symbol == ','))
            signs.back().octave += symbol == ',' ? -1 : 1;
        else
            throw std::runtime_error(std::string("unknown sign ") + symbol);
    }
    return signs;
}

template <typename T>
T take(std::istream& words)
{
    T value{};
    if (!(words >> value))
        throw std::runtime_error("something is missing");
    return value;
}

template <typename Table>
const auto& takeFrom(const Table& table, std::istream& words)
{
    const auto name = take<std::string>(words);
    if (!table.contains(name))
        throw std::runtime_error("unknown word " + name);
    return table.at(name);
}

Player takePlayer(std::istream& words)
{
    // Braces evaluate from left to right, so the words are read in the order of the fields. Pan is
    // written in hundredths: `-30` becomes -0.3.
    Player player{instrumentNamed(take<std::string>(words)), take<int>(words), take<float>(words),
                  take<float>(words) / 100, takeFrom(kRoles, words)};
    if (player.role == Player::Role::Pattern || player.role == Player::Role::Drone)
        player.pattern = parsePassage(take<std::string>(words));
    return player;
}

Strain takeStrain(std::istream& words)
{
    Strain strain{parsePassage(take<std::string>(words)), parsePassage(take<std::string>(words))};
    if (strain.chords.bars != strain.tune.bars)
        throw std::runtime_error("the chords and the tune differ in length");
    return strain;
}

std::vector<Section> takeSections(std::istream& words, const Score& score)
{
    std::vector<Section> sections;
    for (std::string word; words >> word;) {
        const auto isPlayer = [&](char letter) { return score.players.contains(letter); };
        // `A:xy` plays strain A with players x and y; the second character only separates and is
        // not looked at.
        if (word.size() < 3 || !score.strains.contains(word[0]) || !std::all_of(word.begin() + 2, word.end(), isPlayer))
            throw std::runtime_error("unknown strain or player in " + word);
        sections.push_back({word[0], word.substr(2)});
    }
    return sections;
}

void parseLine(const std::string& keyword, std::istream& words, Score& score, const Scores& earlier)
{
    if (keyword == "like") {
        // Replaces all that the piece has so far, so lines that alter the copy have to follow it.
        score = takeFrom(earlier, words);
    } else if (keyword == "key") {
        score.tonic = takeFrom(kTonics, words);
        score.mode = takeFrom(kModes, words);
    } else if (keyword == "time") {
        score.beatsPerMinute = take<float>(words);
        score.beatsPerBar = take<int>(words);
    } else if (keyword == "form") {
        score.form = takeSections(words, score);
    } else if (keyword == "build-up") {
        score.buildUp = takeSections(words, score);
    } else if (keyword.size() != 1) {
        throw std::runtime_error("unknown word " + keyword);
    } else if (keyword[0] >= 'a') {
        score.players[keyword[0]] = takePlayer(words);
    } else {
        score.strains[keyword[0]] = takeStrain(words);
    }
}

} // namespace

Passage parsePassage(std::string_view text)
{
    Passage passage;
    std::istringstream bars{std::string(text)};
    // `12||3` counts three bars, the middle one without signs, while a `|` at the very end adds
    // none.
    for (std::string bar; std::getline(bars, bar, '|'); ++passage.bars) {
        const std::vector<Sign> signs = parseBar(bar);
        const float length = 1 / static_cast<float>(signs.size());
        for (int place = 0; Sign sign : signs) {
            sign.start = static_cast<float>(passage.bars) + length * static_cast<float>(place++);
            sign.length = length;
            // In `1-2.|3` the signs of the first bar are a quarter long: 1 starts at 0 and lasts
            // 0.5, 2 starts at 0.5, and 3 fills the second bar. A hold can also carry a sign over
            // the bar line.
            if (sign.symbol == '-' && !passage.signs.empty())
                passage.signs.back().length += length;
            else
                passage.signs.push_back(sign);
        }
    }
    // Rests go only now, because a hold after a rest has to lengthen the rest and not the note
    // before it. A hold that opens the passage has nothing to lengthen and counts as a rest.
    std::erase_if(passage.signs, [](const Sign& sign) { return sign.symbol == '.' || sign.symbol == '-'; });
    return passage;
}

Scores parseScores(std::string_view text)
{
    Scores scores;
    std::string piece;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword.starts_with('#'))
            continue;
        try {
            // The name is the rest of the line, spaces included. Naming a piece again goes on with
            // the same entry.
            if (keyword == "piece")
                std::getline(words >> std::ws, piece);
            else
                parseLine(keyword, words, scores[piece], scores);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(std::string(error.what()) + ": " + line);
        }
    }
    return scores;
}

Score readScore(const kit::Workshop& workshop, std::string_view book, const std::string& piece)
{
    const Scores scores = parseScores(base::asText(workshop.readSource("data/music/" + std::string(book) + ".txt")));
    if (!scores.contains(piece))
        throw std::runtime_error("there is no score for " + piece);
    return scores.at(piece);
}

} // namespace audio

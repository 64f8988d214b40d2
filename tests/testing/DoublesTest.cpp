/*
 * Checks the test doubles themselves, so that a failure in a program test can be put down to the
 * program. Pictures, text metrics and the database are exercised directly with known input and
 * exact results. The recording doubles are reached as the program would reach them, through the
 * Services references that TestServices hands out, while the test uses the concrete objects behind
 * them to inject failures and read what was recorded. An injected failure is used up by one call,
 * which is why a failing call is followed by a similar one that succeeds.
 */
#include <gtest/gtest.h>

#include "platform/testing/TestServices.h"

using namespace platform;
using namespace platform::testing;

TEST(FakePictures, KnowsFormatsByContent)
{
    MemoryFileSystem fs;
    FakePictures pictures(fs);
    for (const char* format : {"bmp", "png", "jpg", "gif"}) {
        // The extension says nothing: the content decides.
        fs.AddFile("/img/image.dat", FakePictures::Header(format, 321, 123));
        auto p = pictures.Load("/img/image.dat");
        ASSERT_TRUE(p) << format;
        EXPECT_EQ(p->Format, format);
        EXPECT_EQ(p->Largeur, 321) << format;
        EXPECT_EQ(p->Hauteur, 123) << format;
        EXPECT_FALSE(p->Vide());
    }
    std::string basHaut = FakePictures::Header("bmp", 10, 20);
    // The height of a BMP sits at offset 22 as four little-endian bytes. A negative value only
    // tells the row order, so the loaded picture must report 20.
    basHaut.replace(22, 4, std::string("\xEC\xFF\xFF\xFF", 4)); // -20: rows top-down
    fs.AddFile("/img/haut.bmp", basHaut);
    EXPECT_EQ(pictures.Load("/img/haut.bmp")->Hauteur, 20);

    // Plain text, a BMP cut after its signature, a JPEG holding only its start and end markers,
    // and a PNG of zero width: all end in the same error 481.
    for (std::string mauvais :
         {std::string("texte"), std::string("BM"), std::string("\xFF\xD8\xFF\xD9", 4),
          FakePictures::Header("png", 0, 5)}) {
        fs.AddFile("/img/mauvais.bmp", mauvais);
        auto p = pictures.Load("/img/mauvais.bmp");
        ASSERT_FALSE(p);
        EXPECT_EQ(p.error().Number, 481);
        EXPECT_EQ(p.error().Text, "Format d'image non valide");
    }
    // An absent file keeps the file system's own number instead of becoming an invalid picture.
    EXPECT_EQ(pictures.Load("/img/absent.bmp").error().Number, 53);

    Picture dessin;
    dessin.Largeur = 40;
    dessin.Hauteur = 30;
    // Save both records the call and writes into fs, so Load can read the copy back with its size.
    ASSERT_TRUE(pictures.Save(dessin, "/img/copie.bmp", "bmp"));
    EXPECT_EQ(pictures.Saved().at(0).Path, "/img/copie.bmp");
    EXPECT_EQ(pictures.Load("/img/copie.bmp")->Largeur, 40);
}

TEST(FixedTextMetrics, MonospaceAndOthers)
{
    FixedTextMetrics m;
    Font fixe{"fixedsys", 9};
    Font courier{"Courier New", 10.5};
    Font sans{"MS Sans Serif", 8.25};
    // Fixed-pitch fonts count 120 per character, so 4 x 120 = 480, and the font name is matched
    // without case. Other fonts count 90, so 4 x 90 = 360.
    EXPECT_EQ(m.TextWidth(fixe, "ACGT"), 480);
    EXPECT_EQ(m.TextWidth(courier, "ACGT"), 480);
    EXPECT_EQ(m.TextHeight(courier), 240);
    EXPECT_EQ(m.TextWidth(sans, "ACGT"), 360);
    EXPECT_EQ(m.TextHeight(sans), 195);
    // The longest line gives the width: "AC" is 180 and "ACGT" 360. The closing line end adds
    // nothing.
    EXPECT_EQ(m.TextWidth(sans, "AC\r\nACGT\r\n"), 360);
    Font grand{"Courier New", 21};
    EXPECT_EQ(m.TextWidth(grand, "A"), 120);
    // Until now the size was ignored. Scaling multiplies by the size over a base size: 21 / 10.5
    // doubles 120 to 240, and 16.5 / 8.25 doubles 195 to 390.
    m.SetScaleWithSize(true);
    EXPECT_EQ(m.TextWidth(grand, "A"), 240);
    EXPECT_EQ(m.TextHeight(Font{"Arial", 16.5}), 390);
}

TEST(MemoryDatabase, SeeksWithoutCase)
{
    MemoryDatabase db;
    db.Add({"élastine", 3, "GVPGVG", std::nullopt});
    db.Add({"Globine", 3, "MVHL", "info"});
    EXPECT_FALSE(db.Seek("Globine")); // not open
    ASSERT_TRUE(db.Open("/prog/tessiva.mdb"));
    EXPECT_EQ(db.Seek("ÉLASTINE").value()->Nom, "élastine");
    // Not finding a name is a success holding no record; only a closed database makes Seek fail.
    EXPECT_EQ(db.Seek("absent").value(), std::nullopt);
    EXPECT_EQ(db.Keys().value(), (std::vector<std::string>{"Globine", "élastine"}));
    db.SetOpenFailure(Error{"Base absente", 3024});
    EXPECT_FALSE(db.Open("/prog/tessiva.mdb"));
    // The failed Open also ends the earlier successful one.
    EXPECT_FALSE(db.IsOpen());
}

TEST(RecordingDoubles, RecordWhatTheProgramAsked)
{
    TestServices t;
    Services s = t.services();
    EXPECT_EQ(&s.fs, &t.fs);
    EXPECT_EQ(&s.ui, &t.ui);

    t.process.FailNextStart({"Impossible de lancer x : programme introuvable", 53});
    EXPECT_FALSE(s.process.Start({"x"}));
    auto task = s.process.Start({"/usr/bin/prog", "deux mots"}, "/travail");
    ASSERT_TRUE(task);
    EXPECT_TRUE(s.process.IsRunning(*task));
    t.process.SetRunning(*task, false);
    EXPECT_FALSE(s.process.IsRunning(*task));
    // Index 1, because the start that failed was recorded too, at index 0.
    EXPECT_EQ(t.process.Starts().at(1).Argv,
              (std::vector<std::string>{"/usr/bin/prog", "deux mots"}));
    EXPECT_EQ(t.process.Starts().at(1).WorkingDirectory, "/travail");

    t.printer.FailNext(PrintStep::Page, {"Plus de papier", 482});
    ASSERT_TRUE(s.printer.BeginDocument({}, "Carte"));
    EXPECT_FALSE(s.printer.PrintPage(Drawing{}));
    Drawing page;
    page.Largeur = 100;
    EXPECT_TRUE(s.printer.PrintPage(page));
    EXPECT_TRUE(s.printer.EndDocument());
    // The page that failed is not kept, and its failure left the document open for the next one.
    EXPECT_EQ(t.printer.Documents().at(0).Pages.size(), 1u);
    EXPECT_FALSE(s.printer.PrintPage(Drawing{})); // no document any more

    std::vector<std::string> requests;
    s.instance.OnRequest = [&](const std::string& r) { requests.push_back(r); };
    EXPECT_TRUE(s.instance.Claim("").value());
    t.instance.Deliver("[open(\"a.adn\")]");
    EXPECT_EQ(requests, std::vector<std::string>{"[open(\"a.adn\")]"});
    FakeInstance second;
    second.SetFirstCopy(false);
    EXPECT_FALSE(second.Claim("[open(\"b.adn\")]").value());
    EXPECT_EQ(second.Claims(), std::vector<std::string>{"[open(\"b.adn\")]"});

    s.clipboard.SetText("ACGT");
    EXPECT_EQ(s.clipboard.GetText(), "ACGT");
    s.clipboard.SetPicture(Picture{});
    EXPECT_FALSE(s.clipboard.HasText());

    EXPECT_FALSE(s.application.Ending());
    s.application.Quit();
    EXPECT_TRUE(s.application.Ending());

    t.help.FailNext({"Aide absente", 53});
    EXPECT_FALSE(s.help.ShowContext(50));
    EXPECT_TRUE(s.help.ShowSearch("enzyme"));
    // The failed request for topic 50 is recorded all the same.
    EXPECT_EQ(t.help.Contexts(), std::vector<int>{50});
}

"""The card set: eight albums of eight cats. Writes assets/config/cards.json; the art kit reads the same table."""

import json
import pathlib

RANKS = ["WoldenCard", "WoldenCard", "RockCard", "RockCard", "BronzeCard", "SilverCard", "YellowGoldCard",
         "PlatinumCard"]

# Album: (concept, title, file stem, [(name, description), ...]) in page order.
ALBUMS = [
    ("CatsAndSpring", "Cats and Spring", "spring", [
        ("Blossom", "Naps under the cherry tree until the petals tickle her nose."),
        ("Puddle", "Has never met a rain puddle he did not jump in."),
        ("Tulip", "Sniffs every flower in the park, twice."),
        ("Buzz", "Chases bees, politely, and never catches one."),
        ("Kite", "Flies the highest kite on the windy hill."),
        ("Clover", "Found a four-leaf clover and kept it in his hat."),
        ("Rainbow", "Paints the sky after every spring shower."),
        ("Queen May", "Crowned with daisies, she rules the spring meadow."),
    ]),
    ("CatsAndLifestyle", "Cats and Daily Life", "life", [
        ("Latte", "Cannot start the day without a warm cup of milk."),
        ("Sneakers", "Jogs around the block at dawn, then naps all day."),
        ("Noodle", "Slurps noodles louder than anyone on the street."),
        ("Pixel", "Takes a selfie with every sunbeam."),
        ("Biscuit", "Bakes the best fish cookies in town."),
        ("Melody", "Hums along to the radio while she waters the plants."),
        ("Yoga Yuki", "Stretches into shapes no other cat can manage."),
        ("Chef Claude", "His soup has won every prize in the city."),
    ]),
    ("CatsAndHeritage", "Cats and Heritage", "heritage", [
        ("Scroll", "Keeps the town's oldest stories rolled up and safe."),
        ("Pharaoh Paws", "Sits on a golden throne in the museum's sunniest room."),
        ("Knight Whiskers", "Guards the castle gate with a wooden sword."),
        ("Viking Vic", "Sails the bathtub seas in a horned helmet."),
        ("Gladia", "Wins every race round the old stone arena."),
        ("Sir Archie", "An archer who never misses a ball of yarn."),
        ("Cleo", "Her eyeliner is older than the pyramids."),
        ("Emperor Leo", "Wears a laurel crown and a very long cape."),
    ]),
    ("CatsAndEasternCulture", "Cats and the East", "east", [
        ("Lantern", "Lights the way home at the spring festival."),
        ("Mochi", "Round, soft and sweet, just like her name."),
        ("Bamboo", "Shares his bamboo with the pandas next door."),
        ("Fan Dancer", "Twirls her paper fan in the evening breeze."),
        ("Koi", "Watches the pond fish all day and never pounces."),
        ("Sumo Sam", "The heaviest and kindest cat in the dojo."),
        ("Ninja Kumo", "You only see him when he wants you to."),
        ("Dragon Mei", "Leads the dragon dance at the new year parade."),
    ]),
    ("CatsAndTechnology", "Cats and Technology", "tech", [
        ("Byte", "Sleeps on the warm laptop, naturally."),
        ("Gadget", "Carries a screwdriver for every kind of screw."),
        ("Drone Dot", "Flies her little drone over the rooftops."),
        ("Gamer Gus", "Holds the high score on every arcade machine."),
        ("Circuit", "Wires up the brightest lights in the city."),
        ("Robo Rex", "Half cat, half robot, all purr."),
        ("Astro Nova", "The first cat to plant a flag on the moon."),
        ("Professor Volt", "Invented the automatic fish dispenser."),
    ]),
    ("CatsAndTheOcean", "Cats and the Ocean", "ocean", [
        ("Shelly", "Collects seashells and hums along to their sea song."),
        ("Surf Sunny", "Rides every wave at the beach, then dries in the sun."),
        ("Bubbles", "Blows bubbles with his snorkel."),
        ("Sailor Sid", "Ties every knot in the sailor's book."),
        ("Coral", "Knows every fish on the reef by name."),
        ("Lighthouse Lou", "Keeps the lamp burning through every storm."),
        ("Captain Finn", "Steers his ship by the stars."),
        ("Pearl Mermaid", "Guards the biggest pearl in the seven seas."),
    ]),
    ("CatsAndSuperheroes", "Cats and Superheroes", "hero", [
        ("Captain Paw", "Saves kittens from tall trees before lunch."),
        ("Mask", "Nobody knows who he is by day."),
        ("Zoom", "So fast that his tail is still catching up."),
        ("Shield", "Stops every runaway ball of yarn."),
        ("Thunder", "His meow rolls like thunder."),
        ("Night Owl", "Patrols the rooftops while the city sleeps."),
        ("Mighty Mittens", "Can lift a car with one paw."),
        ("Star Guardian", "Watches over the whole galaxy."),
    ]),
    ("CatsAndFantasyWorld", "Cats and Fantasy", "fantasy", [
        ("Pixie", "Sprinkles fairy dust on sleepy kittens."),
        ("Elfie", "Hears a mouse sneeze from a mile away."),
        ("Gnome Gus", "Guards the garden mushrooms."),
        ("Witchy", "Brews a potion that smells of tuna."),
        ("Unicorn", "Her horn glows when she is happy."),
        ("Wizard Merl", "Turns yarn into gold, sometimes."),
        ("Dragon Rider", "Flies over the mountains on a friendly dragon."),
        ("Fairy Queen", "Rules the enchanted forest with a smile."),
    ]),
]


def cards():
    for concept, title, stem, entries in ALBUMS:
        for index, (name, description) in enumerate(entries):
            yield concept, stem, index, name, description, RANKS[index]


def config():
    albums = []
    for concept, title, stem, entries in ALBUMS:
        albums.append({
            "conceptSprite": f"cards/album_{stem}",
            "conceptName": title,
            "cardConcept": concept,
            "listCardDataSO": [{
                "cardConcept": concept,
                "cardRank": RANKS[index],
                "cardId": f"{stem}_{index + 1}",
                "cardName": name,
                "cardDisc": description,
                "cardSprite": f"cards/{stem}_{index + 1}",
            } for index, (name, description) in enumerate(entries)],
        })
    weights = [("WoldenCard", 40), ("RockCard", 28), ("BronzeCard", 16), ("SilverCard", 9), ("YellowGoldCard", 5),
               ("PlatinumCard", 2)]
    return {
        "listCardConceptSO": albums,
        "cardProhibilityConfig": {
            "cardProhibilities": [{"CardRank": rank, "Prohibility": weight} for rank, weight in weights]
        },
    }


if __name__ == "__main__":
    root = pathlib.Path(__file__).resolve().parents[2]
    text = json.dumps(config(), indent=1)
    (root / "assets/config/cards.json").write_text(text + "\n")

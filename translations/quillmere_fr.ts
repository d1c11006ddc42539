<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AddTile</name>
    <message>
        <source>Add a Picture</source>
        <translation>Ajouter une image</translation>
    </message>
</context>
<context>
    <name>AlignArtwork</name>
    <message>
        <source>The artwork could not be found on the reference: nothing was changed.</source>
        <translation>L’œuvre est introuvable sur la référence&#xa0;: rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The fit found would move the artwork off the picture: nothing was changed.</source>
        <translation>L’ajustement trouvé sortirait l’œuvre de l’image&#xa0;: rien n’a été modifié.</translation>
    </message>
</context>
<context>
    <name>ArmatureLinesPanel</name>
    <message>
        <source>Horizontal / Vertical lines colour and Opacity</source>
        <translation>Couleur et opacité des lignes horizontales / verticales</translation>
    </message>
    <message>
        <source>Lines Colour and Opacity</source>
        <translation>Couleur et opacité des lignes</translation>
    </message>
    <message>
        <source>Vertical Lines</source>
        <translation>Lignes verticales</translation>
    </message>
    <message>
        <source>Horizontal Lines</source>
        <translation>Lignes horizontales</translation>
    </message>
    <message>
        <source>Armature Colour and Opacity</source>
        <translation>Couleur et opacité de l’armature</translation>
    </message>
</context>
<context>
    <name>ArtworkDifferences</name>
    <message>
        <source>Artwork lighter</source>
        <translation>Œuvre plus claire</translation>
    </message>
    <message>
        <source>Artwork darker</source>
        <translation>Œuvre plus foncée</translation>
    </message>
    <message>
        <source>Reference edge</source>
        <translation>Bord de la référence</translation>
    </message>
    <message>
        <source>Artwork edge</source>
        <translation>Bord de l’œuvre</translation>
    </message>
</context>
<context>
    <name>BlurPanel</name>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
</context>
<context>
    <name>CameraScreen</name>
    <message>
        <source>Choose a Photo</source>
        <translation>Choisir une photo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Choose a Photo of Your Artwork</source>
        <translation>Choisir une photo de votre œuvre</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.webp *.tif *.tiff *.bmp *.gif *.heic)</source>
        <translation>Images (*.jpg *.jpeg *.png *.webp *.tif *.tiff *.bmp *.gif *.heic)</translation>
    </message>
</context>
<context>
    <name>ColourPicker</name>
    <message>
        <source>Colour %1</source>
        <translation>Couleur %1</translation>
    </message>
</context>
<context>
    <name>CompareArtworkPanel</name>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Align Automatically</source>
        <translation>Aligner automatiquement</translation>
    </message>
    <message>
        <source>Straighten Photo</source>
        <translation>Redresser la photo</translation>
    </message>
    <message>
        <source>Undo Straighten</source>
        <translation>Annuler le redressement</translation>
    </message>
    <message>
        <source>Show Differences</source>
        <translation>Montrer les différences</translation>
    </message>
</context>
<context>
    <name>CompareInput</name>
    <message>
        <source>Delete your artwork photo?</source>
        <translation>Supprimer la photo de votre œuvre&#xa0;?</translation>
    </message>
    <message>
        <source>The photo is removed from this reference. This cannot be undone.</source>
        <translation>La photo est retirée de cette référence. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ControlTutorialButton</name>
    <message>
        <source>Show Controls</source>
        <translation>Afficher les commandes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ControlTutorialSheet</name>
    <message>
        <source>How to use the 3D guides</source>
        <translation>Comment utiliser les guides 3D</translation>
    </message>
    <message>
        <source>To interact with the model, first choose the tool from the toolbar.</source>
        <translation>Pour interagir avec le modèle, choisissez d’abord l’outil dans la barre d’outils.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Outlines</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>Shape Simplification</source>
        <translation>Simplification des formes</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Head Simplification</source>
        <translation>Tête simplifiée</translation>
    </message>
    <message>
        <source>Head Proportions</source>
        <translation>Proportions de la tête</translation>
    </message>
    <message>
        <source>Background Removal</source>
        <translation>Suppression du fond</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Phi Grid</source>
        <translation>Grille phi</translation>
    </message>
    <message>
        <source>Dynamic Symmetry</source>
        <translation>Symétrie dynamique</translation>
    </message>
    <message>
        <source>Harmonic Armature</source>
        <translation>Armature harmonique</translation>
    </message>
    <message>
        <source>Golden Ratio Spiral</source>
        <translation>Spirale d’or</translation>
    </message>
    <message>
        <source>Golden Triangle</source>
        <translation>Triangle d’or</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>Your Artwork</source>
        <translation>Votre œuvre</translation>
    </message>
    <message>
        <source>Delete Artwork</source>
        <translation>Supprimer l’œuvre</translation>
    </message>
</context>
<context>
    <name>Crop</name>
    <message>
        <source>A size</source>
        <translation>Format A</translation>
    </message>
    <message>
        <source>8 x 10</source>
        <translation>8 x 10</translation>
    </message>
    <message>
        <source>9 x 16</source>
        <translation>9 x 16</translation>
    </message>
    <message>
        <source>9 x 12</source>
        <translation>9 x 12</translation>
    </message>
    <message>
        <source>11 x 14</source>
        <translation>11 x 14</translation>
    </message>
    <message>
        <source>12 x 16</source>
        <translation>12 x 16</translation>
    </message>
    <message>
        <source>16 x 20</source>
        <translation>16 x 20</translation>
    </message>
    <message>
        <source>18 x 24</source>
        <translation>18 x 24</translation>
    </message>
    <message>
        <source>24 x 30</source>
        <translation>24 x 30</translation>
    </message>
    <message>
        <source>Portrait (Orientation)</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape (Orientation)</source>
        <translation>Paysage</translation>
    </message>
</context>
<context>
    <name>CropPanel</name>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>A Sizes</source>
        <translation>Formats A</translation>
    </message>
    <message>
        <source>Common Canvas Sizes</source>
        <translation>Formats de toile courants</translation>
    </message>
    <message>
        <source>Drag and pinch the image to set crop area</source>
        <translation>Faites glisser et pincez l’image pour définir le recadrage</translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation>Réinitialiser le recadrage</translation>
    </message>
</context>
<context>
    <name>EffectMenu</name>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>Shape Simplification</source>
        <translation>Simplification des formes</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Portrait Simplification</source>
        <translation>Portrait simplifié</translation>
    </message>
    <message>
        <source>Portrait Proportions</source>
        <translation>Proportions du portrait</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Supprimer le fond</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Phi Grid</source>
        <translation>Grille phi</translation>
    </message>
    <message>
        <source>Dynamic Symmetry</source>
        <translation>Symétrie dynamique</translation>
    </message>
    <message>
        <source>Harmonic Armature</source>
        <translation>Armature harmonique</translation>
    </message>
    <message>
        <source>Golden Ratio</source>
        <translation>Spirale d’or</translation>
    </message>
    <message>
        <source>Golden Triangle</source>
        <translation>Triangle d’or</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>Compare Artwork</source>
        <translation>Comparer votre œuvre</translation>
    </message>
    <message>
        <source>Artwork Black and White</source>
        <translation>Œuvre en noir et blanc</translation>
    </message>
    <message>
        <source>Artwork Differences</source>
        <translation>Différences avec l’œuvre</translation>
    </message>
</context>
<context>
    <name>EffectsMenu</name>
    <message>
        <source>All Effects</source>
        <translation>Tous les effets</translation>
    </message>
    <message>
        <source>Enable Previous Effects</source>
        <translation>Réactiver les effets précédents</translation>
    </message>
</context>
<context>
    <name>ExpandableButton</name>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Export the Picture</source>
        <translation>Exporter l’image</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Image JPEG (*.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>FaceFitter</name>
    <message>
        <source>The picture cannot be read.</source>
        <translation>Impossible de lire l’image.</translation>
    </message>
    <message>
        <source>There is no face %1: the picture has %2.</source>
        <translation>Le visage %1 n’existe pas&#xa0;: l’image en compte %2.</translation>
    </message>
    <message>
        <source>The head could not be fitted to the face.</source>
        <translation>Impossible d’ajuster la tête au visage.</translation>
    </message>
</context>
<context>
    <name>FitToFaceRow</name>
    <message>
        <source>Fit to Face</source>
        <translation>Ajuster au visage</translation>
    </message>
    <message>
        <source>Next Face</source>
        <translation>Visage suivant</translation>
    </message>
</context>
<context>
    <name>GalleryScreen</name>
    <message>
        <source>Your References</source>
        <translation>Vos références</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Add a reference photo with +, drop one here, or paste one (Ctrl+V).</source>
        <translation>Ajoutez une photo de référence avec +, déposez-en une ici ou collez-la (Ctrl+V).</translation>
    </message>
    <message>
        <source>Choose a Reference Picture</source>
        <translation>Choisir une image de référence</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.webp *.tif *.tiff *.bmp *.gif *.heic)</source>
        <translation>Images (*.jpg *.jpeg *.png *.webp *.tif *.tiff *.bmp *.gif *.heic)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Voulez-vous vraiment supprimer cet élément&#xa0;?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GoldenSpiralPanel</name>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Lines Colour and Opacity</source>
        <translation>Couleur et opacité des lignes</translation>
    </message>
</context>
<context>
    <name>GoldenTrianglePanel</name>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Lines Colour and Opacity</source>
        <translation>Couleur et opacité des lignes</translation>
    </message>
</context>
<context>
    <name>GridPanel</name>
    <message>
        <source>Vertical Lines</source>
        <translation>Lignes verticales</translation>
    </message>
    <message>
        <source>Horizontal Lines</source>
        <translation>Lignes horizontales</translation>
    </message>
    <message>
        <source>Lines Colour and Opacity</source>
        <translation>Couleur et opacité des lignes</translation>
    </message>
</context>
<context>
    <name>HeadCustomizeScreen</name>
    <message>
        <source>Customize Model</source>
        <translation>Personnaliser le modèle</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Perspective Grid</source>
        <translation>Grille de perspective</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>Outline Colour and Opacity</source>
        <translation>Couleur et opacité du contour</translation>
    </message>
    <message>
        <source>Sculpt Model</source>
        <translation>Sculpter le modèle</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Plus de réglages</translation>
    </message>
</context>
<context>
    <name>HeadLightingScreen</name>
    <message>
        <source>Lighting</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Move spotlight</source>
        <translation>Déplacer le projecteur</translation>
    </message>
    <message>
        <source>Lighting Intensity</source>
        <translation>Intensité de l’éclairage</translation>
    </message>
</context>
<context>
    <name>HeadProportionsPanel</name>
    <message>
        <source>Colour and Opacity</source>
        <translation>Couleur et opacité</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Perspective Grid</source>
        <translation>Grille de perspective</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Focale</translation>
    </message>
</context>
<context>
    <name>HeadRootScreen</name>
    <message>
        <source>Head Simplification</source>
        <translation>Tête simplifiée</translation>
    </message>
    <message>
        <source>Customize Model</source>
        <translation>Personnaliser le modèle</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Change the 3D model</source>
        <translation>Changer le modèle 3D</translation>
    </message>
    <message>
        <source>Simplified Model</source>
        <translation>Modèle simplifié</translation>
    </message>
    <message>
        <source>Detailed Model</source>
        <translation>Modèle détaillé</translation>
    </message>
</context>
<context>
    <name>HeadSculptScreen</name>
    <message>
        <source>Sculpt Model</source>
        <translation>Sculpter le modèle</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Sculpt Radius</source>
        <translation>Rayon de sculpture</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Tap to select a point then drag to adjust position</source>
        <translation>Touchez pour sélectionner un point, puis faites glisser pour ajuster sa position</translation>
    </message>
    <message>
        <source>Reset Model</source>
        <translation>Réinitialiser le modèle</translation>
    </message>
</context>
<context>
    <name>HeadSimplificationPanel</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>HelpArticles</name>
    <message>
        <source>What is it</source>
        <translation>De quoi s’agit-il</translation>
    </message>
    <message>
        <source>Why it is important</source>
        <translation>Pourquoi c’est important</translation>
    </message>
    <message>
        <source>How to use it</source>
        <translation>Comment l’utiliser</translation>
    </message>
    <message>
        <source>When to use it</source>
        <translation>Quand l’utiliser</translation>
    </message>
    <message>
        <source>What to look for</source>
        <translation>Ce qu’il faut observer</translation>
    </message>
    <message>
        <source>How can I learn more</source>
        <translation>Pour aller plus loin</translation>
    </message>
    <message>
        <source>Values sorts every part of the picture by how light or dark it is, and paints each group in one flat grey. Colour, texture and detail drop away; what is left is the picture&apos;s light pattern: a few big shapes of light, middle and dark.

You choose how many groups there are, from 2 to 12, and where the border between two groups lies.</source>
        <translation>L’outil Valeurs classe chaque partie de l’image selon qu’elle est claire ou foncée, et peint chaque groupe d’un gris uniforme. Couleur, texture et détails disparaissent&#xa0;; il reste le schéma lumineux de l’image&#xa0;: quelques grandes formes de clair, de moyen et de foncé.

Vous choisissez le nombre de groupes, de 2 à 12, et l’endroit où passe la limite entre deux groupes.</translation>
    </message>
    <message>
        <source>A painting reads from across the room by its values long before anyone sees its colour or its brushwork. If the values are right, the colour can be almost anything and the picture still holds together; if they are wrong, no colour will save it.

Our eyes are poor judges of value in a full-colour photo: a saturated red or a bright blue sky looks lighter or darker than it is. Grouping takes that guesswork away.</source>
        <translation>Un tableau se lit de l’autre bout de la pièce par ses valeurs, bien avant qu’on en voie la couleur ou la touche. Si les valeurs sont justes, la couleur peut être presque quelconque et le tableau tient&#xa0;; si elles sont fausses, aucune couleur ne le sauvera.

Notre œil juge mal les valeurs sur une photo en couleurs&#xa0;: un rouge saturé ou un ciel d’un bleu vif paraît plus clair ou plus foncé qu’il ne l’est. Regrouper les valeurs met fin à ces devinettes.</translation>
    </message>
    <message>
        <source>Turn on Values, then open its settings. Set the number of values with the minus and plus buttons. Three is a good start: light, middle and dark.

The slider shows one handle for each border between groups. Drag a handle to move more of the picture into the lighter or the darker group, or tap a band of the slider to see that group alone in the selection colour. Reset puts the borders back at even steps.</source>
        <translation>Activez l’outil Valeurs, puis ouvrez ses réglages. Choisissez le nombre de valeurs avec les boutons moins et plus. Trois, c’est un bon début&#xa0;: clair, moyen et foncé.

Le curseur affiche une poignée pour chaque limite entre deux groupes. Faites glisser une poignée pour faire passer une plus grande part de l’image dans le groupe plus clair ou plus foncé, ou touchez une bande du curseur pour voir ce groupe seul, dans la couleur de sélection. Le bouton Réinitialiser remet les limites à intervalles réguliers.</translation>
    </message>
    <message>
        <source>Before you start: decide whether the reference has a strong light pattern at all, and plan the painting&apos;s big masses in two or three values.

While you paint: check the value of an area you are unsure of. When the painting looks muddy or flat, compare its values with the reference&apos;s. Raise the number of values only as you move from the big shapes to the smaller ones.</source>
        <translation>Avant de commencer&#xa0;: voyez si la référence a vraiment un schéma lumineux fort, et prévoyez les grandes masses du tableau en deux ou trois valeurs.

Pendant que vous peignez&#xa0;: vérifiez la valeur d’une zone qui vous fait douter. Quand le tableau paraît boueux ou plat, comparez ses valeurs à celles de la référence. N’augmentez le nombre de valeurs qu’à mesure que vous passez des grandes formes aux plus petites.</translation>
    </message>
    <message>
        <source>Look for big, simple shapes that connect: a dark mass that runs from the hair into the shadow side of the face, a light shape that links the sky to a lit wall. Good pictures usually have one dominant value and a clear place where the lightest light meets the darkest dark.

If two values break the picture into confetti, the light pattern is weak: try another crop, or simplify it on purpose in the painting.</source>
        <translation>Cherchez de grandes formes simples qui se relient&#xa0;: une masse sombre qui va des cheveux jusqu’au côté ombré du visage, une forme claire qui relie le ciel à un mur éclairé. Les bonnes images ont en général une valeur dominante et un endroit net où le clair le plus clair rencontre le foncé le plus foncé.

Si, avec deux valeurs, l’image s’éparpille en confettis, le schéma lumineux est faible&#xa0;: essayez un autre recadrage, ou simplifiez-le volontairement dans le tableau.</translation>
    </message>
    <message>
        <source>Study notan, the Japanese idea of the balance of light and dark, as Arthur Wesley Dow taught it in &quot;Composition&quot;. Harold Speed&apos;s &quot;The Practice and Science of Drawing&quot; explains painting in masses of tone, and John F. Carlson&apos;s &quot;Guide to Landscape Painting&quot; shows how planes facing the light take their value.

Then practise: paint small value studies of your references in three greys before each painting.</source>
        <translation>Étudiez le notan, l’idée japonaise de l’équilibre entre clair et foncé, tel qu’Arthur Wesley Dow l’enseigne dans «&#xa0;Composition&#xa0;». «&#xa0;The Practice and Science of Drawing&#xa0;» de Harold Speed explique la peinture par masses de tons, et «&#xa0;Guide to Landscape Painting&#xa0;» de John F. Carlson montre comment les plans tournés vers la lumière prennent leur valeur.

Puis exercez-vous&#xa0;: avant chaque tableau, peignez d’après vos références de petites études de valeurs en trois gris.</translation>
    </message>
    <message>
        <source>Outlines draws the edges of the picture as light lines on a dark ground, like a contour drawing in chalk: where one shape meets another, where light turns to shadow.</source>
        <translation>L’outil Contours trace les bords de l’image en lignes claires sur fond sombre, comme un dessin au trait à la craie&#xa0;: là où une forme en rencontre une autre, là où la lumière passe à l’ombre.</translation>
    </message>
    <message>
        <source>Drawing errors hide behind colour and detail. Seen as lines alone, the angle of a jaw, the width of a window or the curve of a shoulder is easy to measure and to copy, and easy to compare with your own drawing.</source>
        <translation>Les erreurs de dessin se cachent derrière la couleur et les détails. Réduits à leurs lignes, l’angle d’une mâchoire, la largeur d’une fenêtre ou la courbe d’une épaule se mesurent et se copient facilement, et se comparent sans peine à votre propre dessin.</translation>
    </message>
    <message>
        <source>Turn on Outlines. To keep only the big shapes, turn on Blur as well: the more blur, the fewer and simpler the lines. Combine it with Values to see edges and masses together.</source>
        <translation>Activez l’outil Contours. Pour ne garder que les grandes formes, activez aussi Flou&#xa0;: plus le flou est fort, moins il y a de lignes et plus elles sont simples. Combinez-le avec Valeurs pour voir à la fois les contours et les masses.</translation>
    </message>
    <message>
        <source>Use it when you lay in the drawing, to find the main shapes and their proportions, and whenever something in your drawing feels off but you cannot tell what. It also makes a clean guide for transferring a drawing with a grid.</source>
        <translation>Utilisez-le quand vous mettez en place le dessin, pour trouver les formes principales et leurs proportions, et chaque fois que quelque chose cloche dans votre dessin sans que vous sachiez quoi. Il fournit aussi un guide net pour reporter un dessin par mise au carreau.</translation>
    </message>
    <message>
        <source>Shape Simplification flattens small changes of colour and tone while keeping the edges between large shapes sharp. The picture turns into patches you could paint with a few strokes each, as if an experienced painter had squinted at it.</source>
        <translation>L’outil Simplification des formes aplatit les petites variations de couleur et de ton tout en gardant nets les bords entre les grandes formes. L’image se change en plages que vous pourriez peindre chacune en quelques coups de pinceau, comme si un peintre expérimenté l’avait regardée en plissant les yeux.</translation>
    </message>
    <message>
        <source>Beginners paint what they know is there: every eyelash, every leaf. Strong paintings are built from a few well-observed shapes, with detail saved for the centre of interest. Seeing the reference already simplified shows you which shapes matter and what their colour really is.</source>
        <translation>Les débutants peignent ce qu’ils savent être là&#xa0;: chaque cil, chaque feuille. Les tableaux forts se construisent avec quelques formes bien observées, les détails étant réservés au centre d’intérêt. Voir la référence déjà simplifiée vous montre quelles formes comptent et quelle est vraiment leur couleur.</translation>
    </message>
    <message>
        <source>Use it for the block-in, to decide the shapes and colours of the first layer; for small colour studies; and whenever a busy reference makes it hard to see the big picture. The Blur setting controls how much is merged; Edge Sharpness controls how crisp the borders between shapes stay.</source>
        <translation>Utilisez-le pour l’ébauche, afin de décider des formes et des couleurs de la première couche&#xa0;; pour de petites études de couleur&#xa0;; et chaque fois qu’une référence trop chargée empêche de voir l’ensemble. Le réglage Flou détermine le degré de fusion&#xa0;; Netteté des bords, la netteté des limites entre les formes.</translation>
    </message>
    <message>
        <source>Look at the size and colour of each shape and at its edges. Which edges stay sharp and which melt into the next shape? Lost and found edges lead the eye, and a simplified reference shows them far more clearly than the photo.</source>
        <translation>Observez la taille et la couleur de chaque forme, ainsi que ses bords. Lesquels restent nets, lesquels se fondent dans la forme voisine&#xa0;? Les bords perdus et retrouvés guident le regard, et une référence simplifiée les montre bien plus clairement que la photo.</translation>
    </message>
    <message>
        <source>Blur softens the whole picture by the radius you choose. On its own it works like squinting: details vanish and the large masses of light and dark remain.</source>
        <translation>L’outil Flou adoucit toute l’image selon le rayon choisi. Employé seul, il agit comme quand on plisse les yeux&#xa0;: les détails disparaissent et il reste les grandes masses de clair et de foncé.</translation>
    </message>
    <message>
        <source>Use it with other tools. Before Outlines it keeps only the main contours; before Values it merges small specks into larger groups. Alone, a strong blur is a quick test of whether the composition still reads when nothing but its big shapes are left.</source>
        <translation>Utilisez-le avec d’autres outils. Avant Contours, il ne garde que les contours principaux&#xa0;; avant Valeurs, il fond les petites taches dans des groupes plus grands. Seul, un flou fort permet de vérifier vite si la composition se lit encore quand il ne reste que ses grandes formes.</translation>
    </message>
    <message>
        <source>Head Simplification lays a 3D model of the head, carved into flat planes, over your portrait. You turn, move and scale it until it sits on the sitter&apos;s head, and it shows how the forehead, cheeks, nose and jaw turn towards or away from the light.</source>
        <translation>L’outil Tête simplifiée pose sur votre portrait un modèle 3D de la tête, taillé en plans. Vous le tournez, le déplacez et le mettez à l’échelle jusqu’à ce qu’il coïncide avec la tête de la personne représentée, et il montre comment le front, les joues, le nez et la mâchoire se tournent vers la lumière ou s’en détournent.</translation>
    </message>
    <message>
        <source>A head is a solid form, not a flat mask. Knowing where the planes change tells you where values change, where to put the edge of a shadow and how features wrap around the form when the head is tilted or turned. The model makes that structure visible on the photo itself.</source>
        <translation>Une tête est un volume, pas un masque plat. Savoir où les plans changent vous dit où changent les valeurs, où placer la limite d’une ombre et comment les traits épousent la forme quand la tête s’incline ou tourne. Le modèle rend cette structure visible sur la photo elle-même.</translation>
    </message>
    <message>
        <source>Use it on portraits with a turned or tilted head, with strong side light, or whenever your heads look flat. It is also a good way to study the planes of the head from many photos.</source>
        <translation>Utilisez-le pour les portraits où la tête est tournée ou inclinée, fortement éclairée de côté, ou chaque fois que vos têtes paraissent plates. C’est aussi un bon moyen d’étudier les plans de la tête sur de nombreuses photos.</translation>
    </message>
    <message>
        <source>Turn on Head Simplification and press Fit to Face to place the model on the face automatically. Refine it by hand: drag with one finger or the mouse to turn it, with two fingers or the right button to move it, pinch or scroll to scale it, and double tap to start again.

Its settings set the lighting to match the photo, the focal length to match the lens, the transparency and the outline, and Sculpt Model lets you move the model&apos;s points to fit your sitter&apos;s features. Lock the model when it fits, so that gestures move the picture again.</source>
        <translation>Activez Tête simplifiée et appuyez sur Ajuster au visage pour placer automatiquement le modèle sur le visage. Affinez ensuite à la main&#xa0;: faites glisser avec un doigt ou la souris pour le faire pivoter, avec deux doigts ou le bouton droit pour le déplacer, pincez ou faites défiler pour le mettre à l’échelle, et touchez deux fois pour recommencer.

Ses réglages permettent d’accorder l’éclairage à la photo et la focale à l’objectif, et de régler la transparence et le contour&#xa0;; Sculpter le modèle vous permet d’en déplacer les points pour l’ajuster aux traits de la personne représentée. Verrouillez le modèle une fois ajusté, pour que les gestes déplacent de nouveau l’image.</translation>
    </message>
    <message>
        <source>Head Proportions lays a 3D head built from the classic construction over the portrait: a ball for the cranium, the centre line of the face, and the lines of the brow, the base of the nose and the chin.</source>
        <translation>L’outil Proportions de la tête pose sur le portrait une tête 3D bâtie selon la construction classique&#xa0;: une sphère pour le crâne, la ligne médiane du visage, et les lignes des sourcils, de la base du nez et du menton.</translation>
    </message>
    <message>
        <source>Proportion errors are the most common reason a portrait does not look like its sitter. The guide shows where features belong for the head&apos;s angle, so that you see at once whether an eye is too high or the jaw too long in your drawing.</source>
        <translation>Les erreurs de proportions sont la raison la plus fréquente pour laquelle un portrait ne ressemble pas à son modèle. Le guide montre où se placent les traits selon l’angle de la tête, pour que vous voyiez tout de suite si, dans votre dessin, un œil est trop haut ou la mâchoire trop longue.</translation>
    </message>
    <message>
        <source>Use it when you start a portrait, to find the angle of the head and the placement of the features, and especially on heads seen from above, from below or in three-quarter view, where our sense of proportion fails most.</source>
        <translation>Utilisez-le au début d’un portrait, pour trouver l’angle de la tête et la place des traits, surtout pour les têtes vues en plongée, en contre-plongée ou de trois quarts, là où notre sens des proportions nous trompe le plus.</translation>
    </message>
    <message>
        <source>Compare the sitter with the guide rather than trusting the guide: every face departs from the average. Note where the features are higher, lower, wider or narrower than the lines, because those departures make the likeness.</source>
        <translation>Comparez le visage au guide plutôt que de vous fier au guide&#xa0;: chaque visage s’écarte de la moyenne. Notez où les traits sont plus hauts, plus bas, plus larges ou plus étroits que les lignes, car ce sont ces écarts qui font la ressemblance.</translation>
    </message>
    <message>
        <source>Andrew Loomis&apos;s &quot;Drawing the Head and Hands&quot; builds the head from a ball and a jaw, as this guide does. George Bridgman&apos;s &quot;Constructive Anatomy&quot; shows the head&apos;s masses. Draw many quick heads from life or photos, starting each one with the ball and the centre line.</source>
        <translation>«&#xa0;Drawing the Head and Hands&#xa0;» d’Andrew Loomis construit la tête à partir d’une sphère et d’une mâchoire, comme ce guide. «&#xa0;Constructive Anatomy&#xa0;» de George Bridgman montre les masses de la tête. Dessinez beaucoup de têtes rapides d’après nature ou d’après photo, en commençant chacune par la sphère et la ligne médiane.</translation>
    </message>
    <message>
        <source>Use the grid to transfer a drawing to the canvas or to check one: draw the same grid lightly on your paper, then compare cell by cell where each shape starts and ends. Set the number of vertical and horizontal lines in its settings, and their colour so they stay visible over any picture.</source>
        <translation>Servez-vous de la grille pour reporter un dessin sur la toile ou pour le vérifier&#xa0;: tracez légèrement la même grille sur votre papier, puis comparez case par case où chaque forme commence et finit. Dans ses réglages, choisissez le nombre de lignes verticales et horizontales, ainsi que leur couleur, pour qu’elles restent visibles sur n’importe quelle image.</translation>
    </message>
    <message>
        <source>Look at where edges cross the grid lines and at which cell holds each landmark: the corner of an eye, the top of a roof. Small cells give precision; few cells train your eye to judge the rest for itself.</source>
        <translation>Regardez où les bords croisent les lignes de la grille et dans quelle case se trouve chaque repère&#xa0;: le coin d’un œil, le faîte d’un toit. De petites cases donnent de la précision&#xa0;; peu de cases entraînent votre œil à juger le reste par lui-même.</translation>
    </message>
    <message>
        <source>The phi grid divides the picture with two vertical and two horizontal lines placed by the golden ratio, about 0.382 and 0.618 of the way across, a little closer to the centre than the familiar rule of thirds.</source>
        <translation>La grille phi divise l’image par deux lignes verticales et deux lignes horizontales placées selon le nombre d’or, à environ 0,382 et 0,618 de la largeur et de la hauteur, un peu plus près du centre que la règle des tiers bien connue.</translation>
    </message>
    <message>
        <source>Use it when you choose a crop or plan a composition, to place the horizon and the centre of interest away from the middle without pushing them to the edges.</source>
        <translation>Utilisez-la quand vous choisissez un recadrage ou préparez une composition, pour placer l’horizon et le centre d’intérêt hors du milieu sans les repousser vers les bords.</translation>
    </message>
    <message>
        <source>See whether the main subject, the horizon or a strong vertical sits on or near a line, or where two lines cross. Treat the lines as a check, not a rule: many fine pictures ignore them on purpose.</source>
        <translation>Voyez si le sujet principal, l’horizon ou une verticale forte se trouve sur une ligne ou près d’elle, ou au croisement de deux lignes. Prenez les lignes comme un moyen de contrôle, pas comme une règle&#xa0;: bien des belles images les ignorent volontairement.</translation>
    </message>
    <message>
        <source>Dynamic symmetry draws the diagonals of the picture and the lines at right angles to them, the reciprocals, which cross at harmonious points. Painters have used this armature to place edges, gestures and points of interest.</source>
        <translation>La symétrie dynamique trace les diagonales de l’image et les lignes qui leur sont perpendiculaires, les réciproques, qui se croisent en des points harmonieux. Les peintres se sont servis de cette armature pour placer bords, gestes et points d’intérêt.</translation>
    </message>
    <message>
        <source>Use it to plan a composition with movement, or to understand why a reference feels balanced. The armature fits any proportion of picture; add the grid lines in its settings to see the rhythm of the subdivisions.</source>
        <translation>Utilisez-la pour construire une composition pleine de mouvement, ou pour comprendre pourquoi une référence paraît équilibrée. L’armature s’adapte à toutes les proportions d’image&#xa0;; ajoutez les lignes de la grille dans ses réglages pour voir le rythme des subdivisions.</translation>
    </message>
    <message>
        <source>Look for edges, limbs and directions that run parallel to the diagonals, and for focal points where the lines cross. When a picture feels static, tilting its main lines towards the armature often gives it life.</source>
        <translation>Cherchez les bords, les membres et les directions parallèles aux diagonales, et les points focaux aux croisements des lignes. Quand une image paraît statique, incliner ses lignes principales dans le sens de l’armature lui donne souvent de la vie.</translation>
    </message>
    <message>
        <source>The harmonic armature is a web of diagonals, halves and reciprocal lines across the whole picture. Its crossings and directions are the places painters have long used to anchor the main shapes.</source>
        <translation>L’armature harmonique est un réseau de diagonales, de médianes et de réciproques qui couvre toute l’image. Ses croisements et ses directions sont les repères que les peintres utilisent depuis longtemps pour ancrer les formes principales.</translation>
    </message>
    <message>
        <source>Use it when you design a painting from a reference: to decide the crop, to place the centre of interest, and to check that the big lines of the design lead the eye into the picture rather than out of it.</source>
        <translation>Utilisez-la quand vous concevez un tableau d’après une référence&#xa0;: pour décider du recadrage, placer le centre d’intérêt et vérifier que les grandes lignes de la composition conduisent le regard dans l’image plutôt qu’au dehors.</translation>
    </message>
    <message>
        <source>Turn on Harmonic Armature and pick a colour and opacity that stand out from the picture. Add the vertical and horizontal lines in its settings when you want the subdivisions too. Crop the reference first if your canvas has another proportion: the armature follows the crop.</source>
        <translation>Activez Armature harmonique et choisissez une couleur et une opacité qui se détachent de l’image. Ajoutez les lignes verticales et horizontales dans ses réglages si vous voulez aussi les subdivisions. Si votre toile a d’autres proportions, recadrez d’abord la référence&#xa0;: l’armature suit le recadrage.</translation>
    </message>
    <message>
        <source>Look for strong edges that follow a line of the armature and for a focal point at a crossing. Two or three alignments are enough; a composition forced onto every line looks mechanical.</source>
        <translation>Cherchez des bords forts qui suivent une ligne de l’armature et un point focal sur un croisement. Deux ou trois alignements suffisent&#xa0;; une composition forcée sur chaque ligne paraît mécanique.</translation>
    </message>
    <message>
        <source>The golden spiral grows by the golden ratio with every quarter turn. Laid over a picture, it shows a path for the eye that winds into one point, the eye of the spiral.</source>
        <translation>La spirale d’or s’agrandit selon le nombre d’or à chaque quart de tour. Posée sur une image, elle trace pour le regard un chemin qui s’enroule vers un point&#xa0;: l’œil de la spirale.</translation>
    </message>
    <message>
        <source>Use it to check whether the picture leads the eye towards the centre of interest, and to try out crops that put the subject in the eye of the spiral.</source>
        <translation>Utilisez-la pour vérifier si l’image conduit le regard vers le centre d’intérêt, et pour essayer des recadrages qui placent le sujet dans l’œil de la spirale.</translation>
    </message>
    <message>
        <source>Turn on Golden Ratio Spiral. Drag the spiral to move it, pinch or scroll to scale it, and use Flip Horizontally, Flip Vertically and Rotate in its settings to find the orientation that matches the picture&apos;s flow.</source>
        <translation>Activez Spirale d’or. Faites glisser la spirale pour la déplacer, pincez ou faites défiler pour la mettre à l’échelle, et utilisez Retourner horizontalement, Retourner verticalement et Pivoter dans ses réglages pour trouver l’orientation qui suit le mouvement de l’image.</translation>
    </message>
    <message>
        <source>The golden triangle divides the picture with one diagonal and two lines from the other corners that meet it at right angles. The picture falls into four triangles, and the two meeting points are strong places for a subject.</source>
        <translation>Le triangle d’or divise l’image par une diagonale et par deux lignes partant des autres coins, qui la rencontrent à angle droit. L’image se découpe en quatre triangles, et les deux points de rencontre sont des emplacements forts pour un sujet.</translation>
    </message>
    <message>
        <source>Use it for pictures with strong diagonals: a slope, a reclining figure, a road, light falling across a room. Flip it in its settings to run the diagonal the other way.</source>
        <translation>Utilisez-le pour les images à fortes diagonales&#xa0;: une pente, une figure allongée, une route, la lumière qui traverse une pièce. Retournez-le dans ses réglages pour inverser le sens de la diagonale.</translation>
    </message>
    <message>
        <source>Look for the main diagonal movement along the long line and for the subject near one of the two meeting points. Shapes that fill the triangles with contrasting values give a balanced, dynamic design.</source>
        <translation>Cherchez le mouvement diagonal principal le long de la grande ligne, et le sujet près de l’un des deux points de rencontre. Des formes qui remplissent les triangles de valeurs contrastées donnent une composition équilibrée et dynamique.</translation>
    </message>
    <message>
        <source>Crop shows the reference in the proportions of common papers and canvases, in portrait or landscape orientation, so that you see the picture you will actually paint.</source>
        <translation>L’outil Recadrage affiche la référence aux proportions des papiers et des toiles courants, en orientation portrait ou paysage, pour que vous voyiez l’image que vous allez réellement peindre.</translation>
    </message>
    <message>
        <source>Use it before anything else, when the reference and your canvas differ in shape. Fitting a composition into another proportion after the drawing has started is the source of many cramped or empty paintings. The guides follow the crop, so crop first and then check the composition.</source>
        <translation>Utilisez-le avant tout le reste, quand la référence et votre toile n’ont pas la même forme. Faire entrer une composition dans d’autres proportions une fois le dessin commencé est à l’origine de bien des tableaux étriqués ou vides. Les guides suivent le recadrage&#xa0;: recadrez donc d’abord, puis vérifiez la composition.</translation>
    </message>
    <message>
        <source>Turn on Crop and choose a size and an orientation in its settings. Drag the picture to move it inside the frame and pinch or scroll to scale it. Reset Crop shows the whole picture again.</source>
        <translation>Activez Recadrage et choisissez un format et une orientation dans ses réglages. Faites glisser l’image pour la déplacer dans le cadre, et pincez ou faites défiler pour la mettre à l’échelle. Réinitialiser le recadrage affiche de nouveau l’image entière.</translation>
    </message>
    <message>
        <source>Use it once the drawing or the painting is under way: take a photo of your work with the camera or pick one, and lay it over the reference. Move and stretch it until the main landmarks meet, then fade between the two with the opacity slider.</source>
        <translation>Utilisez-le une fois le dessin ou le tableau en cours&#xa0;: prenez une photo de votre travail avec l’appareil photo ou choisissez-en une, et superposez-la à la référence. Déplacez-la et étirez-la jusqu’à ce que les principaux repères coïncident, puis passez de l’une à l’autre en fondu avec le curseur d’opacité.</translation>
    </message>
    <message>
        <source>Look for shapes that do not coincide: an eye set too high, a shoulder too wide, a horizon that tilts. Turn on Black &amp; White to compare values without colour. Photograph your work straight on and in even light, or the differences will be the camera&apos;s, not yours.</source>
        <translation>Cherchez les formes qui ne coïncident pas&#xa0;: un œil placé trop haut, une épaule trop large, un horizon qui penche. Activez Noir et blanc pour comparer les valeurs sans la couleur. Photographiez votre travail bien de face et sous une lumière uniforme, sinon les écarts viendront de l’appareil, pas de vous.</translation>
    </message>
</context>
<context>
    <name>HelpDetailScreen</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Zoom the picture</source>
        <translation>Agrandir l’image</translation>
    </message>
</context>
<context>
    <name>HelpIndexScreen</name>
    <message>
        <source>Tool Tutorials</source>
        <translation>Tutoriels des outils</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Below is an overview of the main tools available in Quillmere.

There is no single correct way to use the app. Feel free to use the features that best support your workflow and disregard those that are not relevant to you.</source>
        <translation>Voici un aperçu des principaux outils de Quillmere.

Il n’y a pas une seule bonne façon d’utiliser l’application. Servez-vous des fonctions qui conviennent le mieux à votre façon de travailler et laissez de côté celles qui ne vous concernent pas.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Simplify an image into light, medium and dark groups.</source>
        <translation>Simplifier une image en groupes clairs, moyens et foncés.</translation>
    </message>
    <message>
        <source>Outlines</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>Reveal major edges and shape boundaries without color distracting you.</source>
        <translation>Faire ressortir les grands bords et les limites des formes, sans que la couleur vous distraie.</translation>
    </message>
    <message>
        <source>Shape Simplification</source>
        <translation>Simplification des formes</translation>
    </message>
    <message>
        <source>Deconstruct an image into larger, paintable shapes.</source>
        <translation>Décomposer une image en formes plus grandes, faciles à peindre.</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>A classic blur tool, useful when combined with other tools.</source>
        <translation>Un flou classique, utile en combinaison avec d’autres outils.</translation>
    </message>
    <message>
        <source>Head Simplification</source>
        <translation>Tête simplifiée</translation>
    </message>
    <message>
        <source>Place a simplified 3D head over a portrait to check planes, rotation, and structure.</source>
        <translation>Poser une tête 3D simplifiée sur un portrait pour vérifier les plans, la rotation et la structure.</translation>
    </message>
    <message>
        <source>Head Proportions</source>
        <translation>Proportions de la tête</translation>
    </message>
    <message>
        <source>Use a proportional head guide to check feature placement and head angle.</source>
        <translation>Utiliser un guide de proportions de la tête pour vérifier la place des traits et l’angle de la tête.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Divide the reference into equal sections to compare placement and proportion.</source>
        <translation>Diviser la référence en cases égales pour comparer placements et proportions.</translation>
    </message>
    <message>
        <source>Phi Grid</source>
        <translation>Grille phi</translation>
    </message>
    <message>
        <source>Check placement using golden-ratio divisions of the image.</source>
        <translation>Vérifier les placements grâce à une division de l’image selon le nombre d’or.</translation>
    </message>
    <message>
        <source>Dynamic Symmetry</source>
        <translation>Symétrie dynamique</translation>
    </message>
    <message>
        <source>Use diagonal armatures to inspect movement, rhythm, and placement.</source>
        <translation>Utiliser des armatures diagonales pour examiner mouvement, rythme et placements.</translation>
    </message>
    <message>
        <source>Harmonic Armature</source>
        <translation>Armature harmonique</translation>
    </message>
    <message>
        <source>Use proportional armature lines to create better compositions.</source>
        <translation>Utiliser les lignes d’une armature proportionnelle pour mieux composer.</translation>
    </message>
    <message>
        <source>Golden Ratio Spiral</source>
        <translation>Spirale d’or</translation>
    </message>
    <message>
        <source>Overlay a golden spiral to inspect flow and focal placement.</source>
        <translation>Superposer une spirale d’or pour examiner le mouvement et la place du point focal.</translation>
    </message>
    <message>
        <source>Golden Triangle</source>
        <translation>Triangle d’or</translation>
    </message>
    <message>
        <source>Use triangular divisions to study diagonal balance and focal placement.</source>
        <translation>Utiliser une division en triangles pour étudier l’équilibre des diagonales et la place du point focal.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>Preview the reference inside common canvas and paper proportions.</source>
        <translation>Prévisualiser la référence aux proportions courantes des toiles et des papiers.</translation>
    </message>
    <message>
        <source>Compare Artwork</source>
        <translation>Comparer votre œuvre</translation>
    </message>
    <message>
        <source>Overlay your artwork with the reference to spot proportion and placement differences.</source>
        <translation>Superposer votre œuvre à la référence pour repérer les écarts de proportions et de placement.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Quillmere</source>
        <translation>Quillmere</translation>
    </message>
    <message>
        <source>Your References</source>
        <translation>Vos références</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>OnOffPair</name>
    <message>
        <source>ON</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NON</translation>
    </message>
</context>
<context>
    <name>PageScreen</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>en</source>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>PartialSheet</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PhiGridPanel</name>
    <message>
        <source>Lines Colour and Opacity</source>
        <translation>Couleur et opacité des lignes</translation>
    </message>
</context>
<context>
    <name>SettingOnOff</name>
    <message>
        <source>ON</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NON</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Tool Tutorials</source>
        <translation>Tutoriels des outils</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Survey: Help me improve the app!</source>
        <translation>Sondage&#xa0;: aidez-moi à améliorer l’application&#xa0;!</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Conditions générales</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Conditions générales</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
</context>
<context>
    <name>ShapeSimplificationPanel</name>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Edge Sharpness</source>
        <translation>Netteté des bords</translation>
    </message>
</context>
<context>
    <name>ShutterButton</name>
    <message>
        <source>Take Photo</source>
        <translation>Prendre une photo</translation>
    </message>
</context>
<context>
    <name>TabBarScreen</name>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
</context>
<context>
    <name>ValueStepper</name>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
</context>
<context>
    <name>ValuesPanel</name>
    <message>
        <source>Number of values</source>
        <translation>Nombre de valeurs</translation>
    </message>
    <message>
        <source>Selection Colour</source>
        <translation>Couleur de sélection</translation>
    </message>
    <message>
        <source>Tap to select or drag to adjust:</source>
        <translation>Touchez pour sélectionner ou faites glisser pour ajuster&#xa0;:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>WhatsNew</name>
    <message>
        <source>Tutorials for every tool</source>
        <translation>Des tutoriels pour chaque outil</translation>
    </message>
    <message>
        <source>Each tool has a short illustrated article: what it shows, why it matters for a painting and how to use it. Tap the question mark beside a tool, or open Tool Tutorials in the settings.</source>
        <translation>Chaque outil a son court article illustré&#xa0;: ce qu’il montre, pourquoi il compte pour un tableau et comment l’utiliser. Touchez le point d’interrogation à côté d’un outil, ou ouvrez Tutoriels des outils dans les réglages.</translation>
    </message>
    <message>
        <source>Export what you see</source>
        <translation>Exportez ce que vous voyez</translation>
    </message>
    <message>
        <source>Save or copy the picture as it is on screen: cropped, flipped, with its values, guides and your artwork.</source>
        <translation>Enregistrez ou copiez l’image telle qu’elle est à l’écran&#xa0;: recadrée, retournée, avec ses valeurs, ses guides et votre œuvre.</translation>
    </message>
    <message>
        <source>Head guides that fit the face</source>
        <translation>Des guides de tête ajustés au visage</translation>
    </message>
    <message>
        <source>Fit to Face lays the 3D head on your sitter in one tap; then light it, match the lens and sculpt it to the likeness.</source>
        <translation>Ajuster au visage pose la tête 3D sur votre modèle en un geste&#xa0;; éclairez-la ensuite, accordez-la à l’objectif et sculptez-la jusqu’à la ressemblance.</translation>
    </message>
</context>
<context>
    <name>WhatsNewSheet</name>
    <message>
        <source>What&apos;s New</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>ZoomablePictureScreen</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>quillmere::app::Application</name>
    <message>
        <source>%1 is not a picture Quillmere can open.</source>
        <translation>%1 n’est pas une image que Quillmere peut ouvrir.</translation>
    </message>
    <message>
        <source>There is no picture on the clipboard.</source>
        <translation>Il n’y a pas d’image dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The reference could not be deleted (%1).</source>
        <translation>Impossible de supprimer la référence (%1).</translation>
    </message>
</context>
<context>
    <name>quillmere::app::ArtworkActions</name>
    <message>
        <source>%1 is not a picture Quillmere can open.</source>
        <translation>%1 n’est pas une image que Quillmere peut ouvrir.</translation>
    </message>
    <message>
        <source>There is no picture on the clipboard.</source>
        <translation>Il n’y a pas d’image dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>quillmere::app::ArtworkAlignmentController</name>
    <message>
        <source>Aligned. The photo was taken at an angle: straighten it to line up everywhere.</source>
        <translation>Alignée. La photo a été prise de biais&#xa0;: redressez-la pour qu’elle s’aligne partout.</translation>
    </message>
    <message>
        <source>Aligned.</source>
        <translation>Alignée.</translation>
    </message>
    <message>
        <source>The photo could not be straightened: nothing was changed.</source>
        <translation>La photo n’a pas pu être redressée&#xa0;: rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Straightened. The photo as taken is kept.</source>
        <translation>Redressée. La photo d’origine est conservée.</translation>
    </message>
</context>
<context>
    <name>quillmere::app::CameraController</name>
    <message>
        <source>No camera found. Choose a photo of your artwork instead.</source>
        <translation>Aucun appareil photo trouvé. Choisissez plutôt une photo de votre œuvre.</translation>
    </message>
    <message>
        <source>The camera could not be started. Choose a photo of your artwork instead.</source>
        <translation>Impossible de démarrer l’appareil photo. Choisissez plutôt une photo de votre œuvre.</translation>
    </message>
    <message>
        <source>%1 is not a picture Quillmere can open.</source>
        <translation>%1 n’est pas une image que Quillmere peut ouvrir.</translation>
    </message>
    <message>
        <source>There is no picture on the clipboard.</source>
        <translation>Il n’y a pas d’image dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>quillmere::app::CompareController</name>
    <message>
        <source>Artwork lighter</source>
        <translation>Œuvre plus claire</translation>
    </message>
    <message>
        <source>Artwork darker</source>
        <translation>Œuvre plus foncée</translation>
    </message>
    <message>
        <source>Reference edge</source>
        <translation>Bord de la référence</translation>
    </message>
    <message>
        <source>Artwork edge</source>
        <translation>Bord de l’œuvre</translation>
    </message>
</context>
<context>
    <name>quillmere::app::ControlTutorialController</name>
    <message>
        <source>Drag with one finger to rotate the model.</source>
        <translation>Faites glisser avec un doigt pour faire pivoter le modèle.</translation>
    </message>
    <message>
        <source>Drag the model with two fingers to move it around.</source>
        <translation>Faites glisser le modèle avec deux doigts pour le déplacer.</translation>
    </message>
    <message>
        <source>Pivot two fingers on the model to rotate it.</source>
        <translation>Faites pivoter deux doigts sur le modèle pour le tourner.</translation>
    </message>
    <message>
        <source>Pinch to zoom in or out.</source>
        <translation>Pincez pour zoomer ou dézoomer.</translation>
    </message>
    <message>
        <source>Double tap to reset the view.</source>
        <translation>Touchez deux fois pour réinitialiser la vue.</translation>
    </message>
</context>
<context>
    <name>quillmere::app::EditorSession</name>
    <message>
        <source>Your changes could not be saved (%1). What was stored before is kept.</source>
        <translation>Impossible d’enregistrer vos modifications (%1). La version enregistrée auparavant est conservée.</translation>
    </message>
    <message>
        <source>There is no picture to export.</source>
        <translation>Il n’y a aucune image à exporter.</translation>
    </message>
    <message>
        <source>The picture could not be written to %1: %2</source>
        <translation>Impossible d’écrire l’image dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>There is no picture to copy.</source>
        <translation>Il n’y a aucune image à copier.</translation>
    </message>
</context>
<context>
    <name>quillmere::app::FaceFitController</name>
    <message>
        <source>Face %1 of %2</source>
        <translation>Visage %1 sur %2</translation>
    </message>
</context>
<context>
    <name>quillmere::app::ProcessedPicture</name>
    <message>
        <source>Removing the background… the first time takes a few seconds</source>
        <translation>Suppression du fond… la première fois, cela prend quelques secondes</translation>
    </message>
</context>
<context>
    <name>quillmere::app::SegmentationNetwork</name>
    <message>
        <source>Loading background removal… %1 %</source>
        <translation>Chargement du détourage… %1 %</translation>
    </message>
</context>
</TS>

#pragma once

#include <QComboBox>
#include <QDialog>
#include <QStringList>

#include <array>

class QCheckBox;
class QLabel;
class QListWidget;
class QSpinBox;

namespace editor {

class CEditMap;
class COrv3EditDoc;

/// Picks one name from a list.
class CSelectItemDlg : public QDialog {
    Q_OBJECT

public:
    CSelectItemDlg(const QString& caption, const QString& prompt, const QStringList& names, int selected,
                   QWidget* parent);

    int GetSelectedIndex() const;
    QString GetSelectedText() const;

private:
    QListWidget* m_list;
};

/// A world size and a terrain to clear the map to.
class CClearMapDlg : public QDialog {
    Q_OBJECT

public:
    CClearMapDlg(const QStringList& worldSizes, int worldSize, const QStringList& terrains, int terrain,
                 QWidget* parent);

    int GetWorldSize() const { return m_worldSizes->currentIndex(); }
    int GetTerrain() const { return m_terrains->currentIndex(); }

private:
    QComboBox* m_worldSizes;
    QComboBox* m_terrains;
};

/// The world size and the settings from which a world is generated, stored in the map on OK.
class CWorldSetupDlg : public QDialog {
    Q_OBJECT

public:
    CWorldSetupDlg(CEditMap& map, const QStringList& worldSizes, QWidget* parent);

    bool UseSeed() const;
    std::uint32_t GetSeed() const;

    void accept() override;

private:
    static constexpr int kSettings = 6;

    CEditMap& m_map;
    QComboBox* m_worldSize;
    std::array<QComboBox*, kSettings> m_settings{};
    QCheckBox* m_useSeed;
    QSpinBox* m_seed;
};

/// "Randomize bonus grassland tiles", which the terrain brush and Clear Map follow.
class COptionsDlg : public QDialog {
    Q_OBJECT

public:
    COptionsDlg(bool randomize, QWidget* parent);

    bool GetRandomizeBonusGrassland() const { return m_randomize; }
    void SetDefaults();

private:
    bool m_randomize;
    QCheckBox* m_box;
};

} // namespace editor
